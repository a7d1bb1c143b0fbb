#pragma once
// Route tests of the rotation editor: fresh editors of the sample rotations,
// a click in the parameter column of an operation row, and the rows counted.

#include "desktop/management/rotation/RotationRowTable.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Rotation.h"
#include "tests/desktop/management/EditorRouteSupport.h"

namespace rotation_editor_routes {

using namespace editor_routes;

class RotationEditorRoutes : public EditorRoutes<manEditDlg> {
protected:
    void SetUp() override {
        EditorRoutes::SetUp();
        rotationCopyBuffer().clear();
    }
    std::unique_ptr<manEditDlg> openEditor(const std::string& sample) override {
        rotation_ = std::make_unique<rotation>(gDirectories.getManagementsDir() + "/" + sample);
        return std::make_unique<manEditDlg>(nullptr, rotation_.get(), nullptr, true);
    }

    // A click in the parameter column of the row, whose type the row names.
    Route parameters(int row, const char* type, Arm effect) {
        return {"parameters of row " + std::to_string(row) + " (" + type + ")",
                [this, row, type]() -> std::string {
                    const QString shown = cellText(row, manEditDlg::TypeColumn);
                    if (shown != QLatin1String(type)) return "the row is " + shown.toStdString();
                    clickCell(row, manEditDlg::ParameterColumn);
                    return {};
                },
                std::move(effect)};
    }
    Arm rows(int change) {
        return [this, change]() -> Check {
            const int before = editor().rows().rowCount();
            return [this, before, change]() -> std::string {
                const int now = editor().rows().rowCount();
                return now == before + change ? "" : std::to_string(before) + " rows, now " + std::to_string(now);
            };
        };
    }
    Arm copied(std::size_t rows) {
        return holds([rows] { return rotationCopyBuffer().size() == rows; }, "not copied");
    }

    std::unique_ptr<rotation> rotation_;
};

}  // namespace rotation_editor_routes
