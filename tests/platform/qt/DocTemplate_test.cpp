/*
 * Runs document templates against a real QMdiArea: a path picks a template by its extension, and
 * the template makes a document, a view and a child window around them. The fixture registers two
 * templates with a manager, and tests go through the manager or call a template of their own
 * directly. Destruction is partly deferred, so a test that closes windows calls settle() before it
 * counts windows or live documents.
 */
#include "platform/qt/DocTemplate.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include "platform/qt/DocManager.h"
#include "platform/qt/Document.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/QtTestSupport.h"
#include "platform/qt/View.h"

using namespace trov::qt;

namespace {

// Counts saves and living documents across all instances. SetUp resets saves but not alive, so a
// document leaked by one test would upset the exact counts in a later one. The save succeeds
// without touching the disk, so made-up paths will do.
struct CountingDoc : Document {
    static inline int saves = 0;
    static inline int alive = 0;
    CountingDoc() { ++alive; }
    ~CountingDoc() override { --alive; }
    bool onSaveDocument(const std::string&) override {
        ++saves;
        return true;
    }
};

std::unique_ptr<DocTemplate> makeTemplate(int id, const char* text) {
    return std::make_unique<DocTemplate>(
        id, text, [] { return std::make_unique<CountingDoc>(); }, [] { return new View; });
}

class DocTemplateTest : public ::testing::Test, public qt_testing::WithApplication {
protected:
    void SetUp() override {
        qt_testing::application();
        manager.setMdiArea(&area);
        // The order of adding matters: 129 goes in first and is the one given for a path that no
        // template matches.
        manager.addDocTemplate(makeTemplate(129, "\nHillFile\nHillFile\nHillslopes *.prj\n.prj\nHillFile.Document\nHillFile Document"));
        manager.addDocTemplate(makeTemplate(131, "\nNetFile\nNetFile\nWatersheds *.prw\n.prw\nNetFile.Document\nNetFile Document"));
        CountingDoc::saves = 0;
    }
    // Closed windows go first; their documents follow.
    void settle() {
        // No event loop runs between a test's statements, so deferred deletions are delivered by
        // hand. One round can post further deletions, hence several.
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before the manager, so it is destroyed after it and the pointer given in SetUp
    // stays valid for the manager's whole life.
    QMdiArea area;
    DocManager manager;
};

}  // namespace

TEST_F(DocTemplateTest, ReadsTheTemplateStringAndMatchesExtensionsIgnoringCase) {
    DocTemplate& hill = *manager.templates()[0];
    EXPECT_EQ(hill.docString(DocTemplate::DocName), "HillFile");
    // The string is split at newlines and its leading newline makes an empty first field, so the
    // filter name is the fourth field and the extension the fifth.
    EXPECT_EQ(hill.docString(DocTemplate::FilterName), "Hillslopes *.prj");
    EXPECT_EQ(hill.docString(DocTemplate::FilterExt), ".prj");
    EXPECT_TRUE(hill.matchesExtension("/a/b/x.PRJ"));
    EXPECT_FALSE(hill.matchesExtension("/a/b/x.prw"));
    EXPECT_EQ(manager.templateFor("w.prw")->resourceId(), 131);
    // ".txt" belongs to neither template, so the first one added answers.
    EXPECT_EQ(manager.templateFor("other.txt")->resourceId(), 129);
}

TEST_F(DocTemplateTest, OpensDocumentsInChildWindowsAndReusesAnOpenOne) {
    Document* fresh = manager.newDocument();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->title(), "HillFile1");
    Document* w = manager.openDocumentFile("/p/shed.prw");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->docTemplate()->resourceId(), 131);
    EXPECT_EQ(w->title(), "shed.prw");
    EXPECT_EQ(area.subWindowList().size(), 2);
    // The same path gives back the same document, and the window count stays at two.
    EXPECT_EQ(manager.openDocumentFile("/p/shed.prw"), w);
    EXPECT_EQ(area.subWindowList().size(), 2);
    ASSERT_TRUE(w->firstView());
    EXPECT_EQ(w->firstView()->document(), w);
    EXPECT_TRUE(manager.hasOpenDocuments());
}

TEST_F(DocTemplateTest, ClosingAModifiedDocumentAsksAndCancelKeepsTheWindow) {
    Document* doc = manager.openDocumentFile("/p/a.prj");
    doc->setModifiedFlag();
    QMdiSubWindow* frame = area.subWindowList().front();

    qt_testing::ModalDriver boxes;
    // The answer is queued before close(), because the box blocks inside that call.
    boxes.then(qt_testing::ModalDriver::press(QMessageBox::Cancel));
    frame->close();
    settle();
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(CountingDoc::alive, 1);

    // The cancelled close left the window alive, so the same frame pointer can be closed again.
    boxes.then(qt_testing::ModalDriver::press(QMessageBox::Yes));
    frame->close();
    settle();
    // Exactly one save over both attempts: Yes saved, Cancel did not.
    EXPECT_EQ(CountingDoc::saves, 1);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(CountingDoc::alive, 0);
    EXPECT_FALSE(manager.hasOpenDocuments());
}

TEST_F(DocTemplateTest, AnUnmodifiedDocumentClosesWithoutAQuestion) {
    manager.openDocumentFile("/p/a.prj");
    manager.openDocumentFile("/p/b.prj");
    // Nothing is modified, so this succeeds at once. No driver is set up here to answer a box.
    EXPECT_TRUE(manager.saveAllModified());
    manager.closeAllDocuments();
    settle();
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(CountingDoc::alive, 0);
}

TEST_F(DocTemplateTest, AViewThatCouldNotShowItsDocumentLeavesNoWindow) {
    struct FailingView : View {
        bool openFailed() const override { return true; }
    };
    // A template outside the manager, opened straight into the area, so its own document list can
    // be checked.
    DocTemplate failing(
        129, "\nHillFile\nHillFile\nHillslopes *.prj\n.prj\nHillFile.Document\nHillFile Document",
        [] { return std::make_unique<CountingDoc>(); }, [] { return new FailingView; });
    EXPECT_EQ(failing.openDocumentFile("/p/bad.prj", area), nullptr);
    settle();
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_TRUE(failing.documents().empty());
    EXPECT_EQ(CountingDoc::alive, 0);
}

// A window takes its title once, after its view has named the document or the
// window itself, and follows the document's title from then on.
TEST_F(DocTemplateTest, AWindowIsTitledOnceAfterItsViewsAndFollowsItsDocument) {
    struct TitleCounter : QObject {
        int changes = 0;
        // Installed on the application, it sees the title changes of every widget. Returning false
        // lets each event go on to its receiver.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::WindowTitleChange) ++changes;
            return false;
        }
    };
    struct NamingView : View {
        void onInitialUpdate() override { document()->setTitle(QStringLiteral("named by its view")); }
    };
    struct TitlingView : View {
        void onInitialUpdate() override {
            // Climbs the parents, since the view need not be a direct child of the subwindow.
            for (QWidget* w = parentWidget(); w; w = w->parentWidget())
                if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) frame->setWindowTitle(QStringLiteral("titled by its view"));
        }
    };
    const char* text = "\nHillFile\nHillFile\nHillslopes *.prj\n.prj\nHillFile.Document\nHillFile Document";
    DocTemplate naming(129, text, [] { return std::make_unique<CountingDoc>(); }, [] { return new NamingView; });
    DocTemplate titling(129, text, [] { return std::make_unique<CountingDoc>(); }, [] { return new TitlingView; });
    TitleCounter counter;
    qApp->installEventFilter(&counter);
    Document* named = naming.openDocumentFile("", area);
    // Removed before the rename below, so only title changes made while opening are counted.
    qApp->removeEventFilter(&counter);
    ASSERT_TRUE(named);
    QMdiSubWindow* frame = area.subWindowList().back();
    EXPECT_EQ(frame->windowTitle(), "named by its view");
    EXPECT_EQ(counter.changes, 1);
    named->setTitle(QStringLiteral("renamed"));
    EXPECT_EQ(frame->windowTitle(), "renamed");

    ASSERT_TRUE(titling.openDocumentFile("/p/own.prj", area));
    // The view's own title wins over the file name, which would have been "own.prj".
    EXPECT_EQ(area.subWindowList().back()->windowTitle(), "titled by its view");
}
