/*
 * Supplies the entries of the state box and the text rules other code applies to them. The list is
 * built and sorted once, on first use, and then shared by reference. stateCode turns a chosen
 * entry into the code that archive names are matched with, and sameText does the comparing where
 * case must not count.
 */
#include "soiltools/pedex/PedexStates.h"

#include <QString>
#include <algorithm>

namespace pedex {

const std::vector<std::string>& stateEntries() {
    static const std::vector<std::string> entries = [] {
        std::vector<std::string> e{
            kNoState,
            "AK ( Alaska )", "AL ( Alabama )", "AR ( Arkansas )", "AZ ( Arizona )", "CA ( California )",
            "CO ( Colorado )", "CT ( Connecticut )", "DE ( Delaware )", "FL ( Florida )", "GA ( Georgia )",
            "HI ( Hawaii )", "IA ( Iowa )", "ID( Idaho )", "IL ( Illinois )", "IN ( Indiana ) ",
            "KS ( Kansas )", "KY ( Kentucky )", "LA ( Louisisana )", "MA ( Massachusetts )", "MD ( Maryland )",
            "ME ( Maine )", "MI ( Michigan )", "MN ( Minnesota )", "MO ( Missouri )", "MS ( Mississippi )",
            "MT ( Montana )", "NC ( North Carolina ) ", "ND ( North Dakota )", "NE ( Nebraska )",
            "NH ( New Hampshire )", "NJ ( New Jersey )", "NM ( New Mexico )", "NV ( Nevada )",
            "NY ( New York )", "OH ( Ohio )", "OK ( Oklahoma )", "OR ( Oregon )", "PA ( Pennsylvania )",
            "RI ( Rhode Island )", "SC ( South Carolina )", "SD ( South Dakota )", "TN ( Tennessee )",
            "TX ( Texas )", "UT ( Utah )", "VA ( Virginia )", "VT ( Vermont )", "WA ( Washington )",
            "WI ( Wisconsin )", "WV ( West Verginia )", "WY ( Wyoming )"};
        // "(" sorts before the letters, so "( None )" stays first.
        std::sort(e.begin(), e.end());
        return e;
    }();
    return entries;
}

// "IA ( Iowa )" gives "IA" and "ID( Idaho )" gives "ID", as the blank before the bracket plays no
// part. A one-character text comes back as it is.
std::string stateCode(std::string_view stateText) {
    if (stateText.empty() || stateText.front() == '(') return {};
    return std::string(stateText.substr(0, 2));
}

// Both texts are read as UTF-8, so letters beyond ASCII are compared without regard to case too.
bool sameText(std::string_view a, std::string_view b) {
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive) == 0;
}

}  // namespace pedex
