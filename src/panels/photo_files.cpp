// Photo folders and names; see photo_files.h.
#include "panels/photo_files.h"

#include <cstdio>

#include "platform/storage/files.h"

namespace hollowmere {

namespace {

// "name_3.png" is copy 3 of "name.png"; "name.png" is copy 1.
int CopyNumber(const std::string& fileName) {
    size_t dot = fileName.rfind('.');
    size_t bar = fileName.rfind('_', dot);
    if (bar == std::string::npos || dot == std::string::npos || bar + 1 >= dot) return 1;
    std::string digits = fileName.substr(bar + 1, dot - bar - 1);
    if (digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) return 1;
    return std::stoi(digits);
}

struct Listed {
    std::string path;
    double created;
    int copy;
};

// Earlier creation first; within one second the copies in the order they were numbered.
bool CreatedLater(const Listed& a, const Listed& b) {
    if (a.created != b.created) return a.created > b.created;
    return a.copy > b.copy;
}

}  // namespace

std::string PhotoFiles::Folder(int level) { return std::to_string(level); }

std::string PhotoFiles::Stamp(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string PhotoFiles::FreeName(int level, std::time_t moment) {
    std::string base = Folder(level) + "/" + Stamp(moment);
    std::string path = base + ".png";
    for (int copy = 2; platform::FileExists(path); ++copy) path = base + "_" + std::to_string(copy) + ".png";
    return path;
}

std::vector<std::string> PhotoFiles::ListOldestFirst(int level) {
    std::string folder = Folder(level);
    std::vector<Listed> files;
    for (const std::string& name : platform::ListFiles(folder, "*.png")) {
        std::string path = folder + "/" + name;
        files.push_back({path, platform::FileCreationTime(path).value_or(0), CopyNumber(name)});
    }
    // The plain exchange sort: each place takes the oldest of what follows it.
    for (size_t i = 0; i < files.size(); ++i)
        for (size_t j = i + 1; j < files.size(); ++j)
            if (CreatedLater(files[i], files[j])) std::swap(files[i], files[j]);
    std::vector<std::string> paths;
    for (Listed& file : files) paths.push_back(std::move(file.path));
    return paths;
}

}  // namespace hollowmere
