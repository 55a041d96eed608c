#include "generation/PhraseSearch.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <map>

namespace nazorio::phrase {
namespace {

struct Step {
    int dr, dc;
};
constexpr Step kSteps[3] = {{1, 0}, {1, 1}, {0, 1}};  // Tate, Naname, Yoko

int Length(const Word& w) { return static_cast<int>(w.letters.size()); }

// Moves per attempt before it starts over: enough to place every word and steer the
// count, few enough that a hopeless start is dropped early.
int StepsPerAttempt(std::size_t words) { return 8 * static_cast<int>(words) + 40; }

// The depth-first search runs where rows x columns x words is at most this (it looks at
// every word's places at each step), with this many steps per attempt.
constexpr int kDepthFirstWork = 4000;
constexpr int kDepthFirstNodes = 2000;
// Attempts of the local search, once no layout is proven, for the closest count.
constexpr int kClosestAttempts = 50;
// The most cells the searches look at before generation gives up (a few hundred
// milliseconds): large grids with many long words would otherwise take minutes.
constexpr std::int64_t kWorkLimit = 400'000'000;

class Searcher {
public:
    Searcher(const Problem& problem, RandomSource& random)
        : p_(problem),
          random_(random),
          R_(problem.rows),
          C_(problem.cols),
          target_(problem.rows * problem.cols - static_cast<int>(problem.phrase.size())),
          cell_(static_cast<std::size_t>(R_ * C_), 0),
          cover_(static_cast<std::size_t>(R_ * C_), 0),
          full_(static_cast<std::size_t>(R_ * C_), 0),
          place_(problem.words.size()) {
        const Overlaps overlaps = MostOverlap(problem);
        fewest_ = overlaps.fewestCells;
        cellsOf_.assign(fewest_.size(), 0);
        int total = 0;
        for (const Word& w : p_.words) total += Length(w);
        goal_ = total - target_;
        slack_ = overlaps.most - goal_;
        group_.resize(p_.words.size());
        for (std::size_t w = 0; w < p_.words.size(); ++w) {
            group_[w] = static_cast<int>(w);
            for (std::size_t v = 0; v < w; ++v) {
                if (p_.words[v].letters == p_.words[w].letters) {
                    group_[w] = group_[v];
                    break;
                }
            }
        }
        for (const HideDirection d : {Tate, Naname, Yoko}) {
            if (p_.readWays.Has(d)) readSteps_.push_back(d);
        }
    }

    void Clear() {
        std::fill(cell_.begin(), cell_.end(), 0);
        std::fill(cover_.begin(), cover_.end(), 0);
        std::fill(cellsOf_.begin(), cellsOf_.end(), 0);
        union_ = 0;
        waste_ = 0;
        placedLength_ = 0;
        for (Place& at : place_) at = Place{};
    }

    // One attempt of the local search from an empty grid; true when the layout is in place_.
    bool Attempt(Outcome& best) {
        Clear();
        PlaceOrder();
        for (int step = StepsPerAttempt(place_.size()); step > 0; --step) {
            if (!unplaced_.empty()) {
                const int w = unplaced_.back();
                unplaced_.pop_back();
                PlaceSteered(w);
                continue;
            }
            const int leftover = target_ - union_;
            if (!best.complete || std::abs(leftover) < std::abs(best.leftover)) {
                best.complete = true;
                best.leftover = leftover;
                best.places = place_;
            }
            if (leftover == 0) {
                best.exact = true;
                if (ReadsOnce()) return true;
            }
            Move();
        }
        if (!best.complete) best.places = place_;
        return false;
    }

    const std::vector<Place>& Places() const { return place_; }
    // Cells looked at so far, for the search's bound on its work.
    std::int64_t Work() const { return work_; }
    void SetLarge(bool large) { large_ = large; }

    enum class Ending { Found, Exhausted, GaveUp };

    // One attempt of the depth-first search: the word with the fewest places next, its
    // places in random order, and only places that keep the overlap needed within reach
    // (no more overlap than the count allows, no more cells of a character than the
    // most overlap allows beyond the fewest). Every complete layout then meets the
    // count. Exhausted: no layout meets it and reads once. `sawExact`: some layout met
    // the count (the readings stopped it).
    Ending DepthFirst(int nodeLimit, bool& sawExact) {
        Clear();
        nodes_ = nodeLimit;
        gaveUp_ = false;
        sawExact_ = false;
        levels_.resize(place_.size() + 1);
        const bool found = Descend(0);
        sawExact = sawExact || sawExact_;
        return found ? Ending::Found : gaveUp_ ? Ending::GaveUp : Ending::Exhausted;
    }

private:
    struct Candidate {
        int dir, row, col;
        int fresh;  // cells it covers that no word covers yet
    };

    int At(int row, int col) const { return row * C_ + col; }

    // Longer words first (they have the fewest places), ties in random order.
    void PlaceOrder() {
        const std::size_t n = p_.words.size();
        order_.resize(n);
        keys_.resize(n);
        for (std::size_t w = 0; w < n; ++w) {
            order_[w] = static_cast<int>(w);
            keys_[w] = random_.RandomBelow(1 << 16);
        }
        std::sort(order_.begin(), order_.end(), [&](int a, int b) {
            const int la = Length(p_.words[static_cast<std::size_t>(a)]), lb = Length(p_.words[static_cast<std::size_t>(b)]);
            if (la != lb) return la < lb;  // taken from the back
            return keys_[static_cast<std::size_t>(a)] < keys_[static_cast<std::size_t>(b)];
        });
        unplaced_ = order_;
    }

    void Put(int w, int dir, int row, int col) {
        const Word& word = p_.words[static_cast<std::size_t>(w)];
        const Step s = kSteps[dir];
        for (int k = 0; k < Length(word); ++k) {
            const auto i = static_cast<std::size_t>(At(row + k * s.dr, col + k * s.dc));
            if (cover_[i]++ == 0) {
                const Id id = word.letters[static_cast<std::size_t>(k)];
                cell_[i] = id;
                ++union_;
                if (++cellsOf_[id] > fewest_[id]) ++waste_;
            }
        }
        placedLength_ += Length(word);
        place_[static_cast<std::size_t>(w)] = {dir, row, col};
    }

    void Take(int w) {
        Place& at = place_[static_cast<std::size_t>(w)];
        const Step s = kSteps[at.dir];
        for (int k = 0; k < Length(p_.words[static_cast<std::size_t>(w)]); ++k) {
            const auto i = static_cast<std::size_t>(At(at.row + k * s.dr, at.col + k * s.dc));
            if (--cover_[i] == 0) {
                if (cellsOf_[cell_[i]]-- > fewest_[cell_[i]]) --waste_;
                cell_[i] = 0;
                --union_;
            }
        }
        placedLength_ -= Length(p_.words[static_cast<std::size_t>(w)]);
        at = Place{};
    }

    // Every start where the word fits as the grid stands, with the cells it would add.
    void Candidates(int w) {
        cands_.clear();
        const Word& word = p_.words[static_cast<std::size_t>(w)];
        const int L = Length(word);
        for (int dir = 0; dir < 3; ++dir) {
            if ((word.ways & (1u << dir)) == 0) continue;
            const Step s = kSteps[dir];
            const int lastRow = R_ - 1 - (L - 1) * s.dr, lastCol = C_ - 1 - (L - 1) * s.dc;
            work_ += static_cast<std::int64_t>(std::max(lastRow + 1, 0)) * std::max(lastCol + 1, 0) * L;
            for (int r = 0; r <= lastRow; ++r) {
                for (int c = 0; c <= lastCol; ++c) {
                    int fresh = 0;
                    int k = 0;
                    for (; k < L; ++k) {
                        const Id there = cell_[static_cast<std::size_t>(At(r + k * s.dr, c + k * s.dc))];
                        if (there == 0) ++fresh;
                        else if (there != word.letters[static_cast<std::size_t>(k)]) break;
                    }
                    if (k == L) cands_.push_back({dir, r, c, fresh});
                }
            }
        }
    }

    // A uniformly drawn candidate among those whose score is lowest.
    template <class Score>
    const Candidate* Lowest(Score&& score) {
        int best = 0, ties = 0;
        for (const Candidate& c : cands_) {
            const int s = score(c);
            if (ties == 0 || s < best) {
                best = s;
                ties = 1;
            } else if (s == best) {
                ++ties;
            }
        }
        if (ties == 0) return nullptr;
        int pick = random_.RandomBelow(ties);
        for (const Candidate& c : cands_) {
            if (score(c) == best && pick-- == 0) return &c;
        }
        return nullptr;
    }

    // Places the word where its overlap comes closest to an even share of the overlap
    // still needed; where it fits nowhere, where it pushes out the fewest cells.
    void PlaceSteered(int w) {
        Candidates(w);
        if (cands_.empty()) {
            Force(w);
            return;
        }
        int rest = 0;
        for (const int u : unplaced_) rest += Length(p_.words[static_cast<std::size_t>(u)]);
        const int L = Length(p_.words[static_cast<std::size_t>(w)]);
        const int need = union_ + L + rest - target_;  // overlap still needed
        int share = 0;
        if (need > 0) {
            const int left = static_cast<int>(unplaced_.size()) + 1;
            share = need / left + (random_.RandomBelow(left) < need % left ? 1 : 0);
        }
        const Candidate* c = Lowest([&](const Candidate& x) { return std::abs(L - x.fresh - share); });
        Put(w, c->dir, c->row, c->col);
    }

    // The word goes where the fewest cells disagree with it; the words on those cells
    // come out and wait to be placed again.
    void Force(int w) {
        const Word& word = p_.words[static_cast<std::size_t>(w)];
        const int L = Length(word);
        cands_.clear();
        for (int dir = 0; dir < 3; ++dir) {
            if ((word.ways & (1u << dir)) == 0) continue;
            const Step s = kSteps[dir];
            for (int r = 0; r <= R_ - 1 - (L - 1) * s.dr; ++r) {
                for (int c = 0; c <= C_ - 1 - (L - 1) * s.dc; ++c) {
                    int clash = 0;
                    for (int k = 0; k < L; ++k) {
                        const Id there = cell_[static_cast<std::size_t>(At(r + k * s.dr, c + k * s.dc))];
                        if (there != 0 && there != word.letters[static_cast<std::size_t>(k)]) ++clash;
                    }
                    cands_.push_back({dir, r, c, clash});
                }
            }
        }
        const Candidate at = *Lowest([](const Candidate& x) { return x.fresh; });
        const Step s = kSteps[at.dir];
        for (std::size_t v = 0; v < place_.size(); ++v) {
            if (place_[v].dir < 0) continue;
            if (Crosses(static_cast<int>(v), at, s, word)) {
                Take(static_cast<int>(v));
                unplaced_.insert(unplaced_.begin(), static_cast<int>(v));
            }
        }
        Put(w, at.dir, at.row, at.col);
    }

    // Whether placed word v holds a cell of `at` with another character than `word` there.
    bool Crosses(int v, const Candidate& at, Step s, const Word& word) const {
        const Place& p = place_[static_cast<std::size_t>(v)];
        const Word& other = p_.words[static_cast<std::size_t>(v)];
        const Step t = kSteps[p.dir];
        for (int j = 0; j < Length(other); ++j) {
            const int r = p.row + j * t.dr, c = p.col + j * t.dc;
            for (int k = 0; k < Length(word); ++k) {
                if (at.row + k * s.dr == r && at.col + k * s.dc == c &&
                    word.letters[static_cast<std::size_t>(k)] != other.letters[static_cast<std::size_t>(j)]) {
                    return true;
                }
            }
        }
        return false;
    }

    // Moves one random word to where the count comes closest to the phrase's (once it
    // is met: to another place keeping it). Ties drawn at random, its own place last.
    void Move() {
        const int n = static_cast<int>(place_.size());
        // Mostly the best move of any word; now and then a random word's, to leave a rut.
        // In a large problem looking at every word's places each move costs too much:
        // there a random word's move only.
        if (large_ || random_.RandomBelow(4) == 0) {
            MoveWord(random_.RandomBelow(n));
            return;
        }
        int bestScore = 0, ties = 0, chosen = 0;
        for (int w = 0; w < n; ++w) {
            const Place was = place_[static_cast<std::size_t>(w)];
            Take(w);
            Candidates(w);
            const int base = union_;
            for (const Candidate& x : cands_) {
                const bool same = x.dir == was.dir && x.row == was.row && x.col == was.col;
                if (same) continue;
                const int score = std::abs(target_ - base - x.fresh);
                if (ties == 0 || score < bestScore) {
                    bestScore = score;
                    ties = 1;
                    chosen = w;
                } else if (score == bestScore && random_.RandomBelow(++ties) == 0) {
                    chosen = w;
                }
            }
            Put(w, was.dir, was.row, was.col);
        }
        MoveWord(chosen);
    }

    void MoveWord(int w) {
        const Place was = place_[static_cast<std::size_t>(w)];
        Take(w);
        Candidates(w);
        const int base = union_;
        const Candidate* c = Lowest([&](const Candidate& x) {
            const bool same = x.dir == was.dir && x.row == was.row && x.col == was.col;
            return 2 * std::abs(target_ - base - x.fresh) + (same ? 1 : 0);
        });
        Put(w, c->dir, c->row, c->col);
    }

    bool Descend(std::size_t depth) {
        if (--nodes_ < 0) {
            gaveUp_ = true;
            return false;
        }
        if (depth == place_.size()) {
            sawExact_ = true;
            return ReadsOnce();
        }
        int chosen = -1, fewest = 0, ties = 0;
        for (std::size_t w = 0; w < place_.size(); ++w) {
            if (place_[w].dir >= 0) continue;
            KeptCandidates(static_cast<int>(w));
            const int n = static_cast<int>(cands_.size());
            if (n == 0) return false;
            if (chosen < 0 || n < fewest) {
                chosen = static_cast<int>(w);
                fewest = n;
                ties = 1;
            } else if (n == fewest && random_.RandomBelow(++ties) == 0) {
                chosen = static_cast<int>(w);
            }
        }
        KeptCandidates(chosen);
        std::vector<Candidate>& mine = levels_[depth];
        mine = cands_;
        for (std::size_t i = mine.size(); i > 1; --i) {
            std::swap(mine[i - 1], mine[static_cast<std::size_t>(random_.RandomBelow(static_cast<int>(i)))]);
        }
        for (const Candidate& c : mine) {
            Put(chosen, c.dir, c.row, c.col);
            if (Descend(depth + 1)) return true;
            Take(chosen);
            if (gaveUp_) return false;
        }
        return false;
    }

    // Candidates that keep the count within reach (see DepthFirst).
    void KeptCandidates(int w) {
        Candidates(w);
        const Word& word = p_.words[static_cast<std::size_t>(w)];
        const int L = Length(word);
        const int overlap = placedLength_ - union_;
        std::size_t kept = 0;
        for (const Candidate& c : cands_) {
            if (overlap + L - c.fresh > goal_) continue;
            int waste = waste_;
            const Step s = kSteps[c.dir];
            for (int k = 0; k < L; ++k) {
                const auto i = static_cast<std::size_t>(At(c.row + k * s.dr, c.col + k * s.dc));
                if (cell_[i] != 0) continue;
                const Id id = word.letters[static_cast<std::size_t>(k)];
                int before = cellsOf_[id];  // this character's cells, with the word's own new ones
                for (int j = 0; j < k; ++j) {
                    if (word.letters[static_cast<std::size_t>(j)] == id &&
                        cell_[static_cast<std::size_t>(At(c.row + j * s.dr, c.col + j * s.dc))] == 0) {
                        ++before;
                    }
                }
                if (before >= fewest_[id]) ++waste;
            }
            if (waste <= slack_) cands_[kept++] = c;
        }
        cands_.resize(kept);
    }

    // The phrase in the uncovered cells; then whether every reading of a word stands
    // where a word of the same characters lies, or inside the place of another word.
    bool ReadsOnce() {
        std::size_t k = 0;
        const auto lay = [&](int r, int c) {
            const auto i = static_cast<std::size_t>(At(r, c));
            full_[i] = cover_[i] != 0 ? cell_[i] : p_.phrase[k++];
        };
        ForEachCellInPhraseOrder(R_, C_, p_.order, lay);
        for (std::size_t u = 0; u < p_.words.size(); ++u) {
            if (group_[u] != static_cast<int>(u)) continue;
            if (!WordReadsOnce(static_cast<int>(u))) return false;
        }
        return true;
    }

    bool WordReadsOnce(int u) {
        const Word& word = p_.words[static_cast<std::size_t>(u)];
        const int L = Length(word);
        const Id first = word.letters[0];
        if (L == 1) {
            for (int i = 0; i < R_ * C_; ++i) {
                if (full_[static_cast<std::size_t>(i)] != first) continue;
                // A word's cell lies inside that word; a phrase cell is a second reading
                // unless a word of this character stands on it (it cannot: it is uncovered).
                if (cover_[static_cast<std::size_t>(i)] == 0) return false;
            }
            return true;
        }
        for (const int dir : readSteps_) {
            const Step s = kSteps[dir];
            for (int r = 0; r <= R_ - 1 - (L - 1) * s.dr; ++r) {
                for (int c = 0; c <= C_ - 1 - (L - 1) * s.dc; ++c) {
                    if (full_[static_cast<std::size_t>(At(r, c))] != first) continue;
                    int k = 1;
                    while (k < L && full_[static_cast<std::size_t>(At(r + k * s.dr, c + k * s.dc))] ==
                                        word.letters[static_cast<std::size_t>(k)]) {
                        ++k;
                    }
                    if (k == L && !Explained(u, dir, r, c, L)) return false;
                }
            }
        }
        return true;
    }

    // A reading of word u (length L) at (dir, r, c) is its own place, a place of a word
    // with its characters, or lies inside the place of a longer word.
    bool Explained(int u, int dir, int r, int c, int L) const {
        const Step s = kSteps[dir];
        for (std::size_t v = 0; v < place_.size(); ++v) {
            const Place& p = place_[v];
            if (p.dir != dir) continue;
            const int Lv = Length(p_.words[v]);
            if (group_[v] == u) {
                if (p.row == r && p.col == c) return true;
                continue;
            }
            // Same line, and the reading's first and last cells within v's run.
            const int offset = dir == Yoko ? c - p.col : r - p.row;
            if (offset < 0 || offset + L > Lv) continue;
            if (p.row + offset * s.dr == r && p.col + offset * s.dc == c) return true;
        }
        return false;
    }

    const Problem& p_;
    RandomSource& random_;
    int R_, C_, target_;
    std::vector<Id> cell_;              // the character of a covered cell, 0 where none
    std::vector<std::uint16_t> cover_;  // how many placed words cover the cell
    std::vector<Id> full_;              // the grid with the phrase laid in, for the readings
    int union_ = 0;                     // cells covered
    std::vector<Place> place_;
    std::vector<int> group_;  // per word: the first word with the same characters
    std::vector<int> readSteps_;
    std::vector<int> order_, unplaced_;
    std::vector<int> keys_;
    std::vector<Candidate> cands_;
    // The depth-first search's bookkeeping.
    std::vector<int> fewest_;   // per Id, from MostOverlap
    std::vector<int> cellsOf_;  // per Id, covered cells holding it
    int waste_ = 0;             // cells beyond the fewest, over all characters
    int placedLength_ = 0;      // cells of the placed words, shared ones counted per word
    int goal_ = 0;              // the overlap the count needs
    int slack_ = 0;             // how far the most overlap exceeds it
    int nodes_ = 0;
    bool gaveUp_ = false, sawExact_ = false;
    std::vector<std::vector<Candidate>> levels_;
    std::int64_t work_ = 0;
    bool large_ = false;
};

}  // namespace

Overlaps MostOverlap(const Problem& problem) {
    Overlaps result;
    std::size_t ids = 1;
    unsigned ways = 0;
    for (const Word& w : problem.words) {
        for (const Id id : w.letters) ids = std::max<std::size_t>(ids, id + 1u);
        ways |= w.ways;
    }
    for (const Id id : problem.phrase) ids = std::max<std::size_t>(ids, id + 1u);
    // Per character: its count in all words, and the most in one word (a word's cells
    // are distinct, so only the rest can share a cell with it).
    std::vector<int> count(ids, 0), inWord(ids, 0);
    result.fewestCells.assign(ids, 0);
    for (const Word& w : problem.words) {
        for (const Id id : w.letters) ++count[id];
        for (const Id id : w.letters) result.fewestCells[id] = std::max(result.fewestCells[id], ++inWord[id]);
        for (const Id id : w.letters) inWord[id] = 0;
    }
    // Words crossing one cell lie in different ways, unless two of them run along one
    // line sharing it; the characters two words can share so are found here.
    std::vector<std::uint8_t> alongOneLine(ids, 0);
    for (std::size_t a = 0; a < problem.words.size(); ++a) {
        for (std::size_t b = a + 1; b < problem.words.size(); ++b) {
            const std::vector<Id>& x = problem.words[a].letters;
            const std::vector<Id>& y = problem.words[b].letters;
            const int lx = static_cast<int>(x.size()), ly = static_cast<int>(y.size());
            for (int shift = 1 - ly; shift < lx; ++shift) {  // y's first cell at x's cell `shift`
                const int from = std::max(0, shift), to = std::min(lx, shift + ly);
                bool agree = true;
                for (int i = from; i < to && agree; ++i) agree = x[static_cast<std::size_t>(i)] == y[static_cast<std::size_t>(i - shift)];
                if (!agree) continue;
                for (int i = from; i < to; ++i) alongOneLine[x[static_cast<std::size_t>(i)]] = 1;
            }
        }
    }
    const int crossings = std::popcount(ways);
    for (std::size_t id = 1; id < ids; ++id) {
        if (count[id] == 0) continue;
        int& fewest = result.fewestCells[id];
        if (!alongOneLine[id] && crossings > 0) fewest = std::max(fewest, (count[id] + crossings - 1) / crossings);
        result.most += count[id] - fewest;
    }
    return result;
}

int LeftoverBound(const Problem& problem) {
    const int cells = problem.rows * problem.cols;
    const int phrase = static_cast<int>(problem.phrase.size());
    int total = 0, longest = 0;
    for (const Word& w : problem.words) {
        total += Length(w);
        longest = std::max(longest, Length(w));
    }
    const int mostLeft = cells - std::max(longest, total - MostOverlap(problem).most);
    const int leastLeft = cells - total;
    if (leastLeft > phrase) return leastLeft - phrase;
    if (mostLeft < phrase) return mostLeft - phrase;
    return 0;
}

Outcome Search(const Problem& problem, int attemptLimit, RandomSource& random) {
    Outcome outcome;
    Searcher searcher(problem, random);
    // The depth-first search while it may still find a layout: it proves a grid without
    // one where every overlap must happen, and finds one there fastest; the local search
    // between its attempts covers the roomier grids.
    const bool small = problem.rows * problem.cols * static_cast<int>(problem.words.size()) <= kDepthFirstWork;
    int provenAt = small ? 0 : -1;  // the attempt that proved no layout meets the count and reads once
    searcher.SetLarge(!small);
    for (int attempt = 1; attempt <= attemptLimit && searcher.Work() < kWorkLimit; ++attempt) {
        outcome.attempts = attempt;
        if (provenAt == 0 && attempt % 2 == 1) {
            const auto ending = searcher.DepthFirst(kDepthFirstNodes, outcome.exact);
            if (ending == Searcher::Ending::Found) {
                outcome.found = true;
                outcome.places = searcher.Places();
                return outcome;
            }
            if (ending == Searcher::Ending::Exhausted) provenAt = attempt;
            continue;
        }
        if (searcher.Attempt(outcome)) {
            outcome.found = true;
            outcome.places = searcher.Places();
            return outcome;
        }
        // Proven, and no layout met the count: the local search goes on only for the
        // closest count to report. (One that met it and read twice runs to the limit.)
        if (provenAt > 0 && !outcome.exact && outcome.complete &&
            (std::abs(outcome.leftover) <= 1 || attempt - provenAt >= kClosestAttempts)) {
            break;
        }
    }
    return outcome;
}

std::vector<int> UncoveredInOrder(const Problem& problem, const std::vector<Place>& places) {
    const int R = problem.rows, C = problem.cols;
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(R * C), 0);
    for (std::size_t w = 0; w < places.size(); ++w) {
        const Place& p = places[w];
        if (p.dir < 0) continue;
        const Step s = kSteps[p.dir];
        for (int k = 0; k < Length(problem.words[w]); ++k) covered[static_cast<std::size_t>((p.row + k * s.dr) * C + p.col + k * s.dc)] = 1;
    }
    std::vector<int> cells;
    const auto take = [&](int r, int c) {
        if (!covered[static_cast<std::size_t>(r * C + c)]) cells.push_back(r * C + c);
    };
    ForEachCellInPhraseOrder(R, C, problem.order, take);
    return cells;
}

}  // namespace nazorio::phrase
