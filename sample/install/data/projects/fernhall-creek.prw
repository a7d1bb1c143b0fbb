#
# Watershed project file modified: Tue Dec 15 06:40:00 AM 2026
#
Version = 99.1
Name = fernhall-creek
Comments {
Sample watershed: three hillslopes, two channels and a farm pond above the upper channel.
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Size = (800,600)
Units = Meters
Orientation = 0.000000
Scale = 1.000000
Image {
   File = "fernhall-creek.jpg"
}
Channels {
   Number = 2
   C1 {
      Head = (310.000,400.000)
      Tail = (310.000,200.000)
      Direction = 90.000
      Length = 200.000
      Width = 2.000
      Definition = "ERODED"
      Soil = "harrowfield_silt_loam.sol"
      Profile = {
	180.0000  2.0000
	3  200.0000
	0, 0.015 0.5, 0.012 1, 0.01 
      }
      Outlet = true
   }
   C2 {
      Head = (310.000,200.000)
      Tail = (522.132,200.000)
      Direction = 0.000
      Length = 212.132
      Width = 1.500
      Definition = "GRASSWW"
      Soil = "old_quarry_clay_loam.sol"
      Profile = {
	270.0000  1.5000
	2  212.1320
	0, 0.025 1, 0.02 
      }
      Outlet = false
   }
}
Impoundments {
   Number = 1
   I1 {
      Head = (522.000,200.000)
      Tail = (550.284,200.000)
      Height = 28.284
      Base = 28.284
      Direction = 0.000
      Definition = "FPOND1"
   }
}
Hillslopes {
   Number = 3
   H1 {
      File = "uniform-corn-soybean_H1"  {
Landuse = 1
Length = 60.960
Profile {
   Data {
	180.0000  200.0000
	2  60.9600
	0, 0.09 1, 0.09 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Harrowfield silt loam {
      Distance = 60.960
      File = "harrowfield_silt_loam.sol"
   }
}
Management {
   Breaks = 0
   Corn-soybean, chisel and disk, on the contour {
      Distance = 60.960
      File = "corn-soybean-contour.rot"
   }
}
RunOptions {
   Version = 1
   SummaryFile = AutoName
   SoilLossOutputType = 1
   SoilLossOutputFile = AutoName
   PlotFile = AutoName
   FinalSummaryFile = AutoName
   SimulationYears = 10
   SmallEventByPass = 1
   Contouring2012 = 0
}
      }
      Head = (300.000,300.000)
      Direction = 180.000
      Angle = 90.000
      Base = 200.000
      Height = 60.960
      OnWatershed = 1
      Polygon =   5 {
            (300.000000,400.000000) (300.000000,200.000000) (239.000000,200.000000) (239.000000,400.000000) (300.000000,400.000000)
      }
   }
   H2 {
      File = "convex-wheat-fallow_H2"  {
Landuse = 1
Length = 80.000
Profile {
   Data {
	200.0000  212.1320
	8  80.0000
	0, 0 0.01667, 0.03 0.3167, 0.03 0.3521, 0.08 0.6896, 0.08 0.7229, 0.16 0.9854, 0.16 1, 0.32 
	Segments = 3 10.000000 0 0.000000 2 0.000000
	1  26.666668 3.000000
	2  30.000000 8.000000
	3  23.333334 16.000000
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Old quarry clay loam {
      Distance = 80.000
      File = "old_quarry_clay_loam.sol"
   }
}
Management {
   Breaks = 0
   Winter wheat-fallow, straw managed {
      Distance = 80.000
      File = "wheat-fallow-residue.rot"
   }
}
RunOptions {
   Version = 1
   SoilLossOutputType = 1
   SoilLossOutputFile = AutoName
   PlotFile = AutoName
   SimulationYears = 10
   SmallEventByPass = 1
   Contouring2012 = 0
}
      }
      Head = (416.000,190.000)
      Direction = 90.000
      Angle = 90.000
      Base = 212.132
      Height = 80.000
      OnWatershed = 1
      Polygon =   5 {
            (310.000000,190.000000) (522.000000,190.000000) (522.000000,110.000000) (310.000000,110.000000) (310.000000,190.000000)
      }
   }
   H3 {
      File = "concave-hay_H3"  {
Landuse = 1
Length = 50.000
Profile {
   Data {
	160.0000  40.0000
	7  50.0000
	0, 0.18 0.2375, 0.18 0.2708, 0.09 0.6458, 0.09 0.6833, 0.03 0.9833, 0.03 1, 0.015 
	Segments = 3 10.000000 1 0.000000 0 0.000000
	1  12.500000 18.000000
	2  20.833332 9.000000
	3  16.666666 3.000000
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Brackenmoor sandy loam {
      Distance = 50.000
      File = "brackenmoor_sandy_loam.sol"
   }
}
Management {
   Breaks = 0
   Alfalfa hay, three years, grazed in the fall {
      Distance = 50.000
      File = "alfalfa-hay-grazing.rot"
   }
}
RunOptions {
   Version = 1
   SoilLossOutputType = 1
   SoilLossOutputFile = AutoName
   PlotFile = AutoName
   SimulationYears = 10
   SmallEventByPass = 1
   Contouring2012 = 0
}
      }
      Head = (560.000,200.000)
      Direction = 0.000
      Angle = 90.000
      Base = 40.000
      Height = 50.000
      OnWatershed = 1
      Polygon =   5 {
            (560.000000,180.000000) (560.000000,220.000000) (610.000000,220.000000) (610.000000,180.000000) (560.000000,180.000000)
      }
   }
}
Network {
   I1 (0, 0, H3,   0, 0, 0,   0, 0, 0)
   C2 (H2, 0, 0,   0, 0, 0,   0, 0, I1)
   C1 (H1, 0, 0,   C2, 0, 0,   0, 0, 0)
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
