// Text blocks of a print unit: headings, footers and lines of left, centred
// and right pieces with dot leaders.
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "desktop/plotting/GPrintJob.h"
#include "desktop/plotting/GPrintTextLineParser.h"
#include "desktop/plotting/GPrintUnit.h"
#include "desktop/plotting/PrintDrawFlags.h"

namespace {

using Alignment = GPrintTextLineParser::Alignment;

unsigned alignmentFlags(Alignment a) {
    if (a == Alignment::Center) return PrintDraw::Center;
    if (a == Alignment::Right) return PrintDraw::Right;
    return PrintDraw::Left;
}

// Where a piece lies on its line: left and right ends.
std::pair<int, int> pieceExtent(const QFontMetrics& metrics, const GPrintTextLineParser::Piece& piece,
                                const PrintRect& line) {
    // A piece with only a leader counts as a point at the right edge, so its dots run to the end
    // of the line.
    if (piece.text.isEmpty()) return {line.right, line.right};
    const int width = metrics.horizontalAdvance(piece.text);
    switch (piece.alignment) {
    case Alignment::Center: {
        const int left = line.left + std::max(0, (line.width() - width) / 2);
        return {left, left + width};
    }
    case Alignment::Right:
        return {line.right - width, line.right};
    case Alignment::Left:
        break;
    }
    return {line.left, line.left + width};
}

void drawLeader(QPainter& painter, const QFontMetrics& metrics, const PrintRect& line, int from, int to) {
    const int dot = metrics.horizontalAdvance(QLatin1Char('.'));
    // Only whole dots are drawn: a gap of 47 with dots 5 wide gets 9, and a gap narrower than one
    // dot gets none.
    if (dot <= 0 || to - from < dot) return;
    const QString dots(static_cast<qsizetype>((to - from) / dot), QLatin1Char('.'));
    painter.drawText(QRect(from, line.top, to - from, line.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     dots);
}

}  // namespace

int GPrintUnit::countLines(const QString& text) {
    if (text.isEmpty()) return 0;
    // A break at the end counts the empty line after it, as the parser does: "a\nb\n" has 3 lines.
    return 1 + static_cast<int>(text.count(QLatin1Char('\n')));
}

void GPrintUnit::printFooter(const QString& text, unsigned drawFlags) {
    // No block flags are set, so a footer neither breaks the page nor moves the position. That
    // lets a page end hook call this: making room there could end the page again and run the hook
    // once more.
    const PrintRect& area = job().printArea();
    printTextBlock({text, drawFlags, {area.left, area.bottom, area.right, area.bottom + margins_.bottom},
                    footerLineHeight_, 0});
}

void GPrintUnit::printHeading(const QString& text, unsigned drawFlags) {
    const PrintRect& area = job().printArea();
    printTextBlock({text, drawFlags, {area.left, area.top - margins_.top, area.right, area.top}, headingLineHeight_, 0});
}

void GPrintUnit::printTextBlock(const GPrintTextBlock& block) {
    const int lineHeight = block.lineHeight != 0 ? block.lineHeight : lineHeight_;
    const int lines = std::max(1, countLines(block.text));
    int top = block.rect.top;
    // Room is measured from the job's position, not from the block's rectangle. The given top
    // holds unless a new page was started.
    if ((block.blockFlags & GPrintTextBlock::MakeRoom) && ensureLines(lineHeight * lines)) top = job().position().y();

    PrintRect line{block.rect.left, top, block.rect.right, top + lineHeight};
    // Piece extents matter only to leaders, so they are not measured for text without the leader
    // character.
    const bool hasLeaders = block.text.contains(GPrintTextLineParser::Leader);
    int counted = 1;
    if (QPainter* p = painter()) {
        const QFontMetrics metrics = p->fontMetrics();
        // Right end of the last piece on this line, where the next leader starts. It goes back to
        // the left edge with each new line.
        int previousRight = line.left;
        GPrintTextLineParser parser(block.text);
        GPrintTextLineParser::Piece piece;
        while (parser.next(piece) != GPrintTextLineParser::UsedUp) {
            if (piece.newLine) {
                line.top += lineHeight;
                line.bottom += lineHeight;
                ++counted;
                previousRight = line.left;
            }
            // A text that opens with an alignment mark yields an empty first piece. Skipping it
            // keeps previousRight at the left edge; pieceExtent would put it at the right edge and
            // leave no room for a leader.
            if (piece.text.isEmpty() && !piece.leader) continue;
            if (!piece.text.isEmpty())
                p->drawText(line.toQRect(),
                            PrintDraw::qtAlignment(block.drawFlags | alignmentFlags(piece.alignment)) |
                                Qt::TextSingleLine,
                            piece.text);
            if (!hasLeaders) continue;
            const auto [left, right] = pieceExtent(metrics, piece, line);
            if (piece.leader) drawLeader(*p, metrics, line, previousRight, left);
            previousRight = right;
        }
    }
    // Replaces the row height instead of taking the larger one, so endRow moves by this block
    // alone: 3 lines of 12 give 36.
    lastRowHeight_ = lineHeight * counted;
    if (block.blockFlags & GPrintTextBlock::EndRow) endRow(false);
}
