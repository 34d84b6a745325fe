#include "Scripts/Logic/GameMain/Solver/Search.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace Quillmere::Scripts::Logic::GameMain::Solver {
namespace {

constexpr int GatherBonus = -100;
// What each generation below a gather move adds to its bonus.
constexpr int LineBonus = -5;
constexpr int StopCheckInterval = 256;
constexpr int NoNode = -1;

// A board's digest is the sum of its bottles', so it ignores their order and a move updates it in constant time.
std::uint64_t Digest(const SolverBottleData& bottle) {
    std::uint64_t bits = bottle.Key() * 0x9E37'79B9'7F4A'7C15;
    bits = (bits ^ bits >> 32) * 0xD6E8'FEB8'6659'FD93;
    return bits ^ bits >> 32;
}

// Whether `board` can be put in the order of `model`. Quick when, as usual, most bottles are in place already.
bool Rearrange(std::span<SolverBottleData> board, Bottles model) {
    for (auto place = board.begin(); const auto& wanted : model) {
        if (*place != wanted) {
            const auto found = std::find(place + 1, board.end(), wanted);
            if (found == board.end()) return false;
            std::iter_swap(place, found);
        }
        ++place;
    }
    return true;
}

class Search {
public:
    explicit Search(SolverState start);
    SearchResult Run(int stepLimit, const std::function<bool()>& shouldStop);

private:
    // Nodes refer to each other by index. Only a node that has been taken up has its board written out: most never
    // are, and the others' boards follow from the parent's and the move.
    struct Node {
        std::uint64_t digest = 0;
        int parent = NoNode;
        int board = 0;  // Where its bottles begin in _boards.
        SolverMove move;
        int step = 0;
        int complexity = 0;
        int bonus = 0;

        int F() const { return step + complexity + bonus; }
    };

    Bottles BoardOf(int node) const { return Bottles(_boards).subspan(_nodes[node].board, _board.size()); }
    void Rebuild(int node, std::vector<SolverBottleData>& board) const;
    void TakeUp(int node);
    void ListOptions(int node);
    void TryMove(int parent, int from, int to, int bonus);
    // The entry of _seen that holds the board in _board, or else the free one where it belongs.
    int& FindSeen(std::uint64_t digest);
    void GrowSeen();
    SolverPath PathTo(int node) const;

    // The board being expanded, on which moves are tried and taken back.
    std::vector<SolverBottleData> _board;
    std::vector<SolverBottleData> _scratch;
    std::vector<SolverBottleData> _boards;
    std::vector<Node> _nodes;
    // By (f, node): among equals, the oldest first.
    std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> _open;
    // Every open or closed node, by digest. Open addressing; a power of two in size and at most half full.
    std::vector<int> _seen = std::vector<int>(1024, NoNode);
    // The bottles of _board with a free slot.
    std::vector<int> _targets;
    int _emptyAtStart;
};

Search::Search(SolverState start) : _emptyAtStart(HaveZeroBottle(start.bottles)) {
    Node root{.complexity = start.CalcComplexity(NoColor)};
    for (const auto& bottle : start.bottles) root.digest += Digest(bottle);
    _nodes.reserve(_seen.size() / 2);
    _nodes.push_back(root);
    _open.emplace(root.F(), 0);
    _board = _scratch = _boards = std::move(start.bottles);
}

SearchResult Search::Run(int stepLimit, const std::function<bool()>& shouldStop) {
    using enum SearchResult::Outcome;
    SearchResult result;
    for (; !_open.empty(); ++result.expansions) {
        const int node = _open.top().second;
        _open.pop();
        TakeUp(node);
        result.step = _nodes[node].step;

        if (result.step > stepLimit) {
            result.outcome = TooDeep;
        } else if (_nodes[node].complexity == 0 && IsSolved(_board)) {
            // The estimate alone would also pass a colour that fills two short bolts.
            result.outcome = Solved;
            result.path = PathTo(node);
        } else if (result.expansions % StopCheckInterval == 0 && shouldStop && shouldStop()) {
            result.outcome = Stopped;
        } else {
            ListOptions(node);
            continue;
        }
        break;
    }
    result.open = static_cast<int>(_open.size());
    return result;
}

// Leaves the scores of the two bottles that the move changed out of date.
void Search::Rebuild(int node, std::vector<SolverBottleData>& board) const {
    const auto [from, to] = _nodes[node].move;
    const int parent = _nodes[node].parent;
    std::ranges::copy(BoardOf(parent == NoNode ? node : parent), board.begin());
    if (parent != NoNode) board[from].Transition(board[to], *board[from].CanMove(board[to]));
}

void Search::TakeUp(int node) {
    if (_nodes[node].parent == NoNode) return;
    Rebuild(node, _board);
    _board[_nodes[node].move.fromBottleIndex].CalcComplexity();
    _board[_nodes[node].move.toBottleIndex].CalcComplexity();
    _nodes[node].board = static_cast<int>(_boards.size());
    _boards.insert(_boards.end(), _board.begin(), _board.end());
}

void Search::ListOptions(int node) {
    const Node parent = _nodes[node];
    if (_emptyAtStart > 0 && parent.step <= _emptyAtStart) {
        if (const char color = GetMaxCountColor(_board); color != NoColor) {
            TryMove(node, GetFirstBottleIndex(_board, color), GetZeroBottleIndex(_board), GatherBonus);
        }
    }

    const int count = static_cast<int>(_board.size());
    _targets.clear();
    for (int to = 0; to < count; ++to) {
        // A second empty bottle of the same size leads to the same boards as the first.
        const auto isTwin = [&](int earlier) { return _board[earlier] == _board[to]; };
        if (_board[to].IsFull() || (_board[to].IsEmpty() && std::ranges::any_of(_targets, isTwin))) continue;
        _targets.push_back(to);
    }

    const int bonus = parent.bonus < 0 ? parent.bonus + LineBonus : 0;
    for (int from = 0; from < count; ++from) {
        // The game does not let a complete bolt be picked.
        if (_board[from].IsEmpty() || _board[from].IsDone()) continue;
        const char color = _board[from].GetColorToUp();
        for (const int to : _targets) {
            if (_board[to].IsEmpty() || _board[to].GetColorToUp() == color) TryMove(node, from, to, bonus);
        }
    }

    // Every other node has been in the table since it was opened.
    if (parent.parent == NoNode) FindSeen(parent.digest) = node;
}

void Search::TryMove(int parent, int from, int to, int bonus) {
    SolverBottleData& source = _board[from];
    SolverBottleData& target = _board[to];
    const auto run = source.CanMove(target);
    if (from == to || !run) return;

    const SolverBottleData oldSource = source;
    const SolverBottleData oldTarget = target;
    source.Transition(target, *run);
    const std::uint64_t digest =
        _nodes[parent].digest - Digest(oldSource) - Digest(oldTarget) + Digest(source) + Digest(target);

    if (int& seen = FindSeen(digest); seen == NoNode) {
        source.CalcComplexity();
        target.CalcComplexity();
        seen = static_cast<int>(_nodes.size());
        _nodes.push_back({.digest = digest,
                          .parent = parent,
                          .move = {from, to},
                          .step = _nodes[parent].step + 1,
                          .complexity = BoardComplexity(_board, run->color),
                          .bonus = bonus});
        _open.emplace(_nodes.back().F(), seen);
        if (2 * _nodes.size() > _seen.size()) GrowSeen();
    }
    source = oldSource;
    target = oldTarget;
}

int& Search::FindSeen(std::uint64_t digest) {
    for (std::uint64_t probe = digest;; ++probe) {
        int& entry = _seen[probe & (_seen.size() - 1)];
        if (entry == NoNode) return entry;
        if (_nodes[entry].digest != digest) continue;
        // Trusting the digest alone could, however rarely, lose the only solution.
        Rebuild(entry, _scratch);
        if (Rearrange(_scratch, _board)) return entry;
    }
}

void Search::GrowSeen() {
    for (const int node : std::exchange(_seen, std::vector<int>(2 * _seen.size(), NoNode))) {
        if (node == NoNode) continue;
        std::uint64_t probe = _nodes[node].digest;
        while (_seen[probe & (_seen.size() - 1)] != NoNode) ++probe;
        _seen[probe & (_seen.size() - 1)] = node;
    }
}

SolverPath Search::PathTo(int node) const {
    SolverPath path(_nodes[node].step + 1);
    for (; node != NoNode; node = _nodes[node].parent) {
        const Node& found = _nodes[node];
        const Bottles board = BoardOf(node);
        path[found.step] = {found.move, {{board.begin(), board.end()}}, found.complexity, found.bonus, found.F()};
    }
    return path;
}

}  // namespace

SearchResult Solve(SolverState start, int stepLimit, const std::function<bool()>& shouldStop) {
    return Search(std::move(start)).Run(stepLimit, shouldStop);
}

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
