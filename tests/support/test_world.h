// What most tests need: objects from a line of content, frames, a scratch folder and an ear on the log.
// Every test starts in a process of its own (see test_main.cpp), on the virtual clock, with a fixed seed and the
// cooked content open.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/archive.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace quindle {

// How every test and benchmark process starts: on the virtual clock at a fixed time, with the cooked content open
// when it has been built.
void PrepareTestProcess();

// Builds and wakes an object tree written as in a template file.
SceneObject* Spawn(std::string_view json);
void RunFrames(int count = 1);
void RunSeconds(float seconds);
// Replaces the built-in resources with these files.
void UseContent(const FileSet& files);

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 0.001f);

// An empty folder that is removed with this.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Collects the log's lines while it lives.
struct LogCapture {
    LogCapture();
    ~LogCapture();

    int Count(std::string_view part) const;

    std::vector<std::string> lines;
};

void PrintTo(const Json& json, std::ostream* out);

}  // namespace quindle
