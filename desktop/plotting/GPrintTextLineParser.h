#pragma once
// Splits the text of a printed text block into pieces. Marks between the
// pieces: a line break starts a new line, character 30 right-aligns the next
// piece, 31 centres it, and 28 puts a dot leader before it. A mark written
// twice stands for the character itself.

#include <QString>

class GPrintTextLineParser {
public:
    enum Result { UsedUp = 1, PieceEnded = 2, LineEnded = 3 };
    enum class Alignment { Left, Center, Right };

    static constexpr QChar LineBreak{10};
    static constexpr QChar Leader{28};
    static constexpr QChar RightMark{30};
    static constexpr QChar CenterMark{31};

    struct Piece {
        QString text;
        Alignment alignment = Alignment::Left;
        bool leader = false;
        bool newLine = false;  // the piece starts a new line
    };

    explicit GPrintTextLineParser(QString text);

    // The next piece: UsedUp when the text was already used up, PieceEnded at an
    // alignment mark or the end of the text, LineEnded at a line break.
    int next(Piece& piece);

private:
    QString text_;
    qsizetype skip_ = 0;  // characters already read
    bool done_ = false;
    Alignment pendingAlignment_ = Alignment::Left;
    bool pendingLeader_ = false;
    bool pendingNewLine_ = false;
};
