#pragma once
// The openings session's rules over its working copy: which openings are faulty, the text
// that says so, the letter the next opening receives, and what a closed ring adds.
#include "tarvex/json.hpp"
#include "tarvex/model/skat.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tarvex {

// For each working opening, in order, what is wrong with it or nothing: it leaves the
// slope's outline, else it overlaps another working opening, else its sides meet or it
// has no area (see contourFault).
std::vector<std::optional<std::string>> sessionHoleProblems(const Ring &outline,
                                                            const std::vector<Hole> &holes);

// "Вырез " and "№N problem" of every faulty opening joined by "; "; empty when none is.
std::string sessionErrorText(const std::vector<Hole> &holes,
                             const std::vector<std::optional<std::string>> &problems);

// The letter the next opening receives. A letter in use or deleted in this session is
// never handed out again within it; nothing when every letter is one or the other.
std::optional<std::string> sessionNextLetter(const std::vector<Hole> &holes,
                                             const std::vector<std::string> &removed);

// Why no further opening can join: every letter is taken. Deleted openings free theirs
// only once the session is saved, which the text says when there are any.
std::string sessionLetterRefusal(const std::vector<std::string> &removed);

// A closed ring offered to the session: the opening to append, or nothing and the toast
// that says why (empty for a ring of fewer than three points, which nobody can close).
struct SessionRingAddition {
  std::optional<Hole> hole;
  std::string refusal;
};

// The ring loses its collinear vertices (1 mm) and takes the next letter. A ring that
// then has no area does not join: the project reader would drop it on the next open.
SessionRingAddition sessionAddRing(const Ring &pts, const std::vector<Hole> &holes,
                                   const std::vector<std::string> &removed);

// Why the working openings may not replace the slope's: empty when the project reader
// keeps the slope with them whole (see storeFault), else the status line's refusal.
std::string sessionSaveRefusal(const Skat &skat, const std::vector<Hole> &holes);

void to_json(Json &json, const SessionRingAddition &addition);

} // namespace tarvex
