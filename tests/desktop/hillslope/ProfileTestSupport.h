#pragma once
// Profile drawing tests: a session on a copy of the sample installation, its
// projects (and projects written for a test), the view state of a frame, a
// picture painted into an image, plot outputs of a pretended run, and where
// in a band's pixels a point lies.

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "desktop/hillslope/profile/ProfileDrawing.h"
#include "desktop/hillslope/profile/ProfileResult.h"
#include "desktop/hillslope/profile/ProfileViewState.h"
#include "engine/config/databases/DatabaseTestSupport.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace profile_testing {

namespace fs = std::filesystem;

// The frame as the view places it without the side panel.
inline const QRect kFrame(10, 10, 700, 400);

class ProfileSampleTest : public database_test::SampleSessionTest {
protected:
    void SetUp() override {
        desktop_testing::ensureApplication();
        SampleSessionTest::SetUp();
        ASSERT_EQ(start(), 1);
        fs::create_directories(install + "/output");
    }

    std::unique_ptr<project> open(std::string_view name) {
        auto p = std::make_unique<project>(install + "/data/projects/" + std::string(name));
        EXPECT_TRUE(p->isValid()) << name;
        return p;
    }

    // A cropland project of the given soil and management sections (name and
    // length each, files from the samples) on the slope file named.
    std::unique_ptr<project> write(std::string_view name, std::string_view slopeFile, float length,
                                   const std::vector<std::pair<std::string, float>>& soils,
                                   const std::vector<std::pair<std::string, float>>& managements) {
        std::ostringstream text;
        text << "Version = 2017.1\nName = " << name << "\nUnits = Metric\nLanduse = 1\nLength = " << length
             << "\nProfile {\n   File = \"" << slopeFile << "\"\n}\nClimate {\n   File = \"fernhall_ridge_in.cli\"\n}\n";
        section(text, "Soil", soils);
        section(text, "Management", managements);
        text << "RunOptions {\n   Version = 1\n   SoilLossOutputType = 1\n   PlotFile = AutoName\n"
                "   SimulationYears = 1\n}\n";
        const std::string path = install + "/data/projects/" + std::string(name) + ".prj";
        testing_support::writeText(path, text.str());
        return std::make_unique<project>(path);
    }

    std::string writeSlope(std::string_view name, std::string_view body) {
        const std::string path = install + "/data/slopes/" + std::string(name);
        testing_support::writeText(path, "97.5\n#\n1\n" + std::string(body));
        return path;
    }

    // 10 soil sections of 12 m down the concave slope under one management.
    std::unique_ptr<project> tenSoils() {
        static const char* files[] = {"harrowfield_silt_loam.sol", "fenwick_loam_over_till.sol",
                                      "old_quarry_clay_loam.sol", "brackenmoor_sandy_loam.sol"};
        std::vector<std::pair<std::string, float>> soils;
        for (int i = 0; i < 10; ++i) soils.emplace_back(files[i % 4], 12.0f);
        return write("ten-soils", "concave.slp", 120, soils, {{"wheat-fallow-residue.rot", 120.0f}});
    }

    trov::RecordingReporter reporter;

private:
    static void section(std::ostringstream& out, const char* kind,
                        const std::vector<std::pair<std::string, float>>& parts) {
        out << kind << " {\n   Breaks = " << parts.size() - 1 << "\n";
        int n = 0;
        for (const auto& [file, length] : parts)
            out << "   " << kind << n++ << " {\n      Distance = " << length << "\n      File = \"" << file
                << "\"\n   }\n";
        out << "}\n";
    }
};

inline ProfileViewState stateFor(project& p, QRect frame = kFrame) {
    ProfileViewState state;
    state.proj = &p;
    state.frame = frame;
    state.metric = true;
    return state;
}

// The picture in an image as large as the view, black where the frame is not.
inline QImage paint(const ProfileViewState& state, ProfileResult& result) {
    QImage image(state.frame.right() + 11, state.frame.bottom() + 11, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    ProfileDrawing(state).drawProfile(painter, result);
    painter.end();
    // Set PROFILE_PNG_DIR to look at the pictures the tests paint.
    if (const char* dir = std::getenv("PROFILE_PNG_DIR"))
        image.save(QString::fromLocal8Bit(dir) + "/" + result.title + ".png");
    return image;
}

inline QImage paint(const ProfileViewState& state) {
    ProfileResult result;
    return paint(state, result);
}

// A plot output of the project's run: n rows down the slope with the loss of each distance.
template <class Loss>
void writePlot(const project& p, int n, Loss loss) {
    std::ostringstream text;
    text << "header\nheader\nheader\nheader\n";
    const float length = p.getLength();
    for (int i = 0; i < n; ++i) {
        const float d = length * static_cast<float>(i) / static_cast<float>(n - 1);
        text << d << " " << -d * 0.1f << " " << loss(d) << "\n";
    }
    testing_support::writeText(p.plotFileName(true), text.str());
}

// The middle of the pixels of the region in column x; nothing when the column misses it.
inline std::optional<QPoint> inside(const QPolygon& region, int x) {
    const QRect box = region.boundingRect();
    int first = -1, last = -1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        if (region.containsPoint({x, y}, Qt::OddEvenFill)) {
            if (first < 0) first = y;
            last = y;
        }
    if (first < 0) return std::nullopt;
    return QPoint(x, (first + last) / 2);
}



}  // namespace profile_testing
