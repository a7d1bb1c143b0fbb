#pragma once
// The model's graphics output is read by the engine as fixed columns, which
// turns a missing line, a missing column or a damaged number into a quiet 0.
// Before a file is charted it is checked here: every data line the header
// promises must be there, each with one number for every variable it names.

#include <optional>
#include <string>

class GraphDataFile;

namespace graph_output {

// Nothing when the file is fit to chart; otherwise what is wrong, naming the file.
std::optional<std::string> problemWith(const std::string& path, const GraphDataFile& file);

}  // namespace graph_output
