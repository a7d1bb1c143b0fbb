#
# Watershed project file modified: Tue Dec 15 06:40:00 AM 2026
#
Version = 99.1
Name = default
Comments {
New watershed project.
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Size = (800,600)
Units = Meters
Orientation = 0.000000
Scale = 1.000000
Color = 15790320
Channels {
   Number = 0
}
Impoundments {
   Number = 0
}
Hillslopes {
   Number = 0
}
Network {
}
RunOptions {
   SummaryFile = AutoName
   SoilLossOutputType = 1
   SoilLossOutputFile = AutoName
   PlotFile = AutoName
   FinalSummaryFile = AutoName
   SimulationYears = 10
   CalcMethod = 1
   LenWidthRatio = 0.000000
   ChanOutputType = 0
   ChanBaseCoef = 0
   ChanTimeStep = 10
   ChanErodFlag = 0
}
