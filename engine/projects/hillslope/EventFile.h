#pragma once
// The watershed's event-by-event output "ebe_pw%d.txt": one line per event of
// three integers (the date) and four numbers, read as four columns:
// precipitation (mm), runoff volume (m3), peak runoff rate (m3/s) and sediment
// leaving (kg). The return-period analysis ranks them.

#include <span>
#include <string>
#include <vector>

class EventFile {
public:
    // Reads the whole file; a missing file gives no events.
    explicit EventFile(const std::string& path);

    int count() const { return static_cast<int>(columns_[0].size()); }
    // A column of `count` values (1 to 4); empty without events or for another number.
    std::span<const float> column(int number) const;
    std::span<const float> column1() const { return column(1); }
    std::span<const float> column2() const { return column(2); }
    std::span<const float> column3() const { return column(3); }
    std::span<const float> column4() const { return column(4); }

private:
    std::vector<float> columns_[4];
};
