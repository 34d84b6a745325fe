// Runs the statements of the modelling language, merging all that stands still into one surface. Any thread.
#pragma once

#include <functional>
#include <list>
#include <map>

#include "bake/Baker.h"
#include "bake/Model/Motion.h"
#include "bake/Model/Surface.h"

namespace Bake::Model {

// What becomes an object of its own: a whole model, an item, a moving part or an effect.
struct Part {
    // Adds a child, numbering its name when a sibling has it already.
    Part& Add(const std::string& name, const Mat4& mount);
    // From this part's object to the objects of that name below it.
    std::vector<std::string> PathsOf(const std::string& name) const;
    // Its own surface and those of its children, as they stand at the start.
    Surface Assembled() const;

    std::string name;
    std::string uniqueName;
    // Where it rests in its parent. An object of its own holds this, so that the part can move from zero.
    Mat4 mount{1};
    Surface surface;
    std::vector<Loop> loops;
    Json states = Json::object();
    // Further keys of its object. A text "&NAME" stands for the path to that part.
    Json keys = Json::object();
    // Whether `keys` holds a component in place of the usual one.
    bool recast = false;
    std::list<Part> children;
};

class Builder {
public:
    // Where a statement stands.
    struct Place {
        Part* part;
        Scope* scope;
        // To the part's space.
        Mat4 transform{1};
        // From the part's space to the model's, roughly.
        float scale = 1;
        Coat coat{.gloss = 0.16f};
        int depth = 0;
    };
    // Offered the file's own statements first; says whether it took one.
    using Extension = std::function<bool(const Statement&, const Place&)>;

    explicit Builder(Job& job) : _job(job) {}

    // Runs the shared props and then the job's source. Throws AssetError, naming file and line.
    Part Build(const Extension& extension = {});
    // For extensions: runs a block as a group with those arguments.
    void RunGroup(std::vector<std::string> arguments, const std::vector<Statement>& body, const Place& place);

private:
    void RunFile(const std::string& file, const Place& place, const Extension& extension);
    void RunBlock(const std::vector<Statement>& block, const Place& place, const Extension& extension = {});
    void Run(const Statement& statement, const Place& place);
    bool RunSetting(const Statement& statement, const Place& place);
    void RunCopy(const Statement& statement, Arguments& arguments, Place place);
    void RunProp(const Statement& prop, Arguments& arguments, const Place& place);

    Job& _job;
    std::map<std::string, Statement> _props;
};

}  // namespace Bake::Model
