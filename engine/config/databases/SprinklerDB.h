#pragma once
// The sprinkler types a center pivot can carry: a plain text file of
// "name|value 1|...|value 6" lines, plus the user's own file beside it
// ("<name>_user<extension>").

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SprinklerRecord {
public:
    static constexpr int kValueCount = 6;
    SprinklerRecord(std::string name, const std::array<float, kValueCount>& values)
        : name_(std::move(name)), values_(values) {}

    const std::string& name() const { return name_; }
    // Values 1 to 6 (1 and 2 coefficient and exponent, 3 and 4 intercept and slope); 0 outside.
    float value(int number) const {
        return number >= 1 && number <= kValueCount ? values_[static_cast<size_t>(number - 1)] : 0.0f;
    }

private:
    std::string name_;
    std::array<float, kValueCount> values_;
};

class SprinklerDB {
public:
    static constexpr size_t kMaxRecords = 200;

    SprinklerDB() = default;
    // The catalogue's construction: loads the file. The flag and the hidden state
    // have no effect: a hidden sprinkler database is still read.
    SprinklerDB(std::string_view name, const std::string& path, int flag, bool notHidden);
    ~SprinklerDB() = default;
    SprinklerDB(const SprinklerDB&) = delete;
    SprinklerDB& operator=(const SprinklerDB&) = delete;

    // Reads the main file, then (when it gave a record) the user file.
    void load(const std::string& path);

    bool isValid() const { return valid_; }
    int count() const { return static_cast<int>(records_.size()); }
    const SprinklerRecord* record(int index) const;
    const std::string& userPath() const { return userPath_; }

    std::optional<std::string> firstName();
    std::optional<std::string> nextName();
    // The first record whose name equals the name ignoring letter case.
    const SprinklerRecord* find(std::string_view name) const;

private:
    // Reads records until the end of the file, a bad line or a full table.
    void readFile(const std::string& path);

    std::vector<SprinklerRecord> records_;
    size_t cursor_ = 0;
    std::string userPath_;
    bool valid_ = false;
    bool full_ = false;
};
