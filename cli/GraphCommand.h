#pragma once
// morvane-cli graph: the graph of one problem drawn into a PNG, PDF or SVG
// file, as the graph window shows it. It needs Qt Gui (and Qt SVG for SVG), so
// it runs as the program morvane-graph, which draws without a display; its
// messages still speak as morvane-cli.

namespace Morvane {

/// The graph command's arguments are argv[1...]. Returns the exit status: 0
/// drawn; 1 the file could not be written, or the problem gave nothing to draw
/// (the picture with the reason is written all the same); 2 usage error or a
/// kind without a graph (no file written).
int RunGraphCommand(int argc, char *argv[]);

} // namespace Morvane
