#pragma once
// One section of a hillslope profile: a stretch of the slope with one soil
// (a soil section) or one management (a management section), its length and
// the file it was read from.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class soil;
class rotation;
class OpsbankRotation;

class ProfileBreak {
public:
    ProfileBreak(std::string_view name, float length, std::string_view file);
    ~ProfileBreak();
    ProfileBreak(const ProfileBreak&) = delete;
    ProfileBreak& operator=(const ProfileBreak&) = delete;

    float length() const { return length_; }
    void setLength(float length) { length_ = length; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = std::string(name); }
    const std::string& file() const { return file_; }
    // Also decides whether the section holds a JSON management.
    void setFile(std::string_view file);

    soil* getSoil() const { return soil_.get(); }
    void setSoil(std::unique_ptr<soil> s);
    rotation* getRotation() const { return rotation_.get(); }
    void setRotation(std::unique_ptr<rotation> r);
    OpsbankRotation* opsbankRotation() const { return opsbank_.get(); }
    void setOpsbankRotation(std::unique_ptr<OpsbankRotation> r);
    // A path longer than 8 characters that ends with ".mgt".
    bool isMgtFile() const { return isMgt_; }
    static bool isMgtPath(std::string_view path);

    // The soil's colour, else the rotation's, else the JSON management's (0xRRGGBB).
    int color() const;

    // Sets section index's length and keeps the total: the difference comes
    // from the next section, or for the last one from the section before it.
    static void setLengthKeepTotal(std::vector<std::unique_ptr<ProfileBreak>>& list, size_t index, float length);

private:
    float length_;
    std::string name_;
    std::string file_;
    std::unique_ptr<soil> soil_;
    std::unique_ptr<rotation> rotation_;
    std::unique_ptr<OpsbankRotation> opsbank_;
    bool isMgt_ = false;
};

using BreakList = std::vector<std::unique_ptr<ProfileBreak>>;
