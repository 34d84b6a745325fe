// Turns parts into the objects of a template, writing their meshes on the way.
#pragma once

#include "bake/Model/Builder.h"

namespace Bake::Model {

class TemplateWriter {
public:
    // What the objects are made like.
    struct Style {
        // Whether parts get the game's components for the pieces of an item.
        bool ofItem = false;
        // Where this one part can be seen from, in its own space; empty for anywhere.
        std::vector<Vec3> eyes;
    };

    explicit TemplateWriter(Job& job) : _job(job) {}

    Json Write(const Part& part, const Style& style);
    // Writes the template of `root`, in which `object` is that part's object.
    void Finish(const Part& root, Json object);

    int DrawnTriangles() const { return _drawnTriangles; }

private:
    Job& _job;
    // The names of the meshes written, by their bytes, so that copies of a moving part share one.
    std::map<std::string, std::string> _meshes;
    int _drawnTriangles = 0;
};

}  // namespace Bake::Model
