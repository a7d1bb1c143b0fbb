#pragma once
// Command numbers of the menus and toolbars, as the resources numbered them:
// the frame routes them, the areas' views and documents handle their own.

namespace cmd {

// Framework commands.
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintDirect = 57608;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int FileMru1 = 57616;  // to FileMru1 + 3
inline constexpr int WindowCascade = 57650;
inline constexpr int WindowNext = 57656;
inline constexpr int WindowPrevious = 57657;
// The Window menu's list of open windows: one command a window, in the area's order.
inline constexpr int WindowList = 65280;
inline constexpr int kWindowListSize = 9;
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
inline constexpr int HelpFinder = 57667;
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;

// Status bar panes.
inline constexpr int IndicatorX = 59142;
inline constexpr int IndicatorY = 59143;
inline constexpr int IndicatorScale = 59144;

// Hillslope view.
inline constexpr int OptionMetric = 32772;
inline constexpr int ClimateBuilder = 32771;
inline constexpr int ChangeLength = 32783;
inline constexpr int DeleteSection = 32787;
inline constexpr int ViewEditInput = 32796;
inline constexpr int ImportInput = 32797;
inline constexpr int Preferences = 32800;
inline constexpr int HomePage = 32805;
inline constexpr int OnlineInterfaces = 32806;
inline constexpr int OpenProjectSet = 32811;
inline constexpr int InsertBreak = 32815;
inline constexpr int NewProjectSet = 32814;
inline constexpr int CopyResults = 32817;
inline constexpr int InputSelections = 32821;
inline constexpr int OpenWatershed = 32825;
inline constexpr int NewWatershed = 32826;
inline constexpr int TaskSelector = 32900;
inline constexpr int Run = 32928;
inline constexpr int ExportHillslope = 32981;
inline constexpr int ReturnPeriods = 33037;
inline constexpr int CoverCalibration = 33070;
inline constexpr int BreakpointCheck = 33072;
inline constexpr int WinterProcesses = 33074;
inline constexpr int ExternalPrograms = 33078;
// The first external tool is ExternalPrograms ("Water Balance"); tool i from 1 to 9 is ExternalToolBase + i.
inline constexpr int ExternalToolBase = 35000;
inline constexpr int ExternalToolLast = 35009;
inline constexpr int AlternateSeepage = 33080;

// Main frame.
inline constexpr int DatabaseMaintenance = 33014;
inline constexpr int SoilArchiveProgram = 33023;
inline constexpr int HillslopeWizard = 33030;
inline constexpr int ExportCropRecords = 33034;
inline constexpr int ImportProjectHillslope = 33036;
inline constexpr int ImportProjectWatershed = 33041;
inline constexpr int AddClimateLocation = 33059;
inline constexpr int ImportSoilDatabase = 33067;
inline constexpr int ClimateParEditor = 33068;
inline constexpr int ExportOperationsRecords = 33069;
inline constexpr int TextToGds = 33073;
inline constexpr int CheckForUpdates = 33079;
inline constexpr int ImportDataZip = 33081;
inline constexpr int WindowTile = 33008;

// Watershed view and toolbar.
inline constexpr int LayoutView = 33001;
inline constexpr int ZoomIn = 32895;
inline constexpr int ZoomOut = 32896;
inline constexpr int Measure = 32972;
inline constexpr int PolygonMode = 32989;
inline constexpr int ManagementLayer = 32852;
inline constexpr int SoilLayer = 32853;
inline constexpr int NoLayers = 32919;
inline constexpr int Shading = 32918;
inline constexpr int SoilLoss = 32851;
inline constexpr int SedimentYield = 32857;
inline constexpr int Runoff = 32998;
inline constexpr int TextOutput = 32969;
inline constexpr int RunOptions = 32970;
inline constexpr int RunWatershed = 32850;

}  // namespace cmd
