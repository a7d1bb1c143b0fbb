/*
 * Reads the text once from front to back, one piece per call of next(), until UsedUp. A mark that
 * ends a piece describes the following one, so it waits in the pending fields between calls.
 */
#include "desktop/plotting/GPrintTextLineParser.h"

#include <utility>

GPrintTextLineParser::GPrintTextLineParser(QString text) : text_(std::move(text)) {}

int GPrintTextLineParser::next(Piece& piece) {
    if (done_) return UsedUp;
    // Takes over what the previous call left pending and resets it, so a mark affects one piece
    // only.
    piece = Piece{{}, std::exchange(pendingAlignment_, Alignment::Left), std::exchange(pendingLeader_, false),
                  std::exchange(pendingNewLine_, false)};
    const auto doubled = [this](QChar c) {
        if (skip_ < text_.size() && text_.at(skip_) == c) {
            ++skip_;
            return true;
        }
        return false;
    };
    while (skip_ < text_.size()) {
        const QChar c = text_.at(skip_++);
        if (c == LineBreak) {
            pendingNewLine_ = true;
            return LineEnded;
        }
        if (c == QLatin1Char('\r') && skip_ < text_.size() && text_.at(skip_) == LineBreak) continue;
        if (c == RightMark || c == CenterMark) {
            if (doubled(c)) {
                piece.text += c;
                continue;
            }
            pendingAlignment_ = c == RightMark ? Alignment::Right : Alignment::Center;
            return PieceEnded;
        }
        // A leader does not end the piece: in "Total", 28, 30, "12" it goes to the right-aligned
        // "12".
        if (c == Leader) {
            if (doubled(c)) piece.text += c;
            else pendingLeader_ = true;
            continue;
        }
        piece.text += c;
    }
    // The end of the text still yields a piece, perhaps an empty one; UsedUp comes on the next
    // call.
    done_ = true;
    return PieceEnded;
}
