#
# Watershed project file modified: Tue Dec 15 06:40:00 AM 2026
#
Version = 99.1
Name = kestrel-farm
Comments {
Small sample watershed with a center pivot: two hillslopes on one channel,
and a sprinkler-irrigated field of its own under the pivot beside them.
With a center pivot a run runs the field under the pivot only, not the watershed.
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Size = (600,450)
Units = Meters
Orientation = 0.000000
Scale = 1.000000
Image {
   File = "kestrel-farm.jpg"
}
Channels {
   Number = 1
   C1 {
      Head = (200.000,420.000)
      Tail = (200.000,220.000)
      Direction = 90.000
      Length = 200.000
      Width = 2.000
      Definition = "GRASSWW"
      Soil = "harrowfield_silt_loam.sol"
      Profile = {
	180.0000  2.0000
	2  200.0000
	0, 0.012 1, 0.018 
      }
      Outlet = true
   }
}
Impoundments {
   Number = 0
}
Hillslopes {
   Number = 3
   H1 {
      File = "corn-soybean-contour-harrowfield_H1"  {
Landuse = 1
Length = 90.000
Profile {
   Data {
	180.0000  200.0000
	3  90.0000
	0, 0.02 0.5, 0.04 1, 0.06 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Harrowfield silt loam {
      Distance = 90.000
      File = "harrowfield_silt_loam.sol"
   }
}
Management {
   Breaks = 0
   Corn-soybean, chisel and disk, on the contour {
      Distance = 90.000
      File = "corn-soybean-contour.rot"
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
      Head = (190.000,320.000)
      Direction = 180.000
      Angle = 90.000
      Base = 200.000
      Height = 90.000
      OnWatershed = 1
      Polygon =   5 {
            (190.000000,420.000000) (190.000000,220.000000) (100.000000,220.000000) (100.000000,420.000000) (190.000000,420.000000)
      }
   }
   H2 {
      File = "brome-pasture-fenwick_H2"  {
Landuse = 1
Length = 80.000
Profile {
   Data {
	180.0000  200.0000
	2  80.0000
	0, 0.08 1, 0.14 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Fenwick loam over till {
      Distance = 80.000
      File = "fenwick_loam_over_till.sol"
   }
}
Management {
   Breaks = 0
   Brome pasture, summer grazing {
      Distance = 80.000
      File = "brome-pasture.rot"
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
      Head = (210.000,320.000)
      Direction = 0.000
      Angle = 90.000
      Base = 200.000
      Height = 80.000
      OnWatershed = 1
      Polygon =   5 {
            (210.000000,220.000000) (210.000000,420.000000) (290.000000,420.000000) (290.000000,220.000000) (210.000000,220.000000)
      }
   }
   H3 {
      File = "continuous-corn-irrigated-harrowfield_H3"  {
Landuse = 1
Length = 140.000
Profile {
   Data {
	180.0000  140.0000
	2  140.0000
	0, 0.01 1, 0.02 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Harrowfield silt loam {
      Distance = 140.000
      File = "harrowfield_silt_loam.sol"
   }
}
Management {
   Breaks = 0
   Continuous corn, sprinkler irrigated, tile drained {
      Distance = 140.000
      File = "continuous-corn-irrigated.rot"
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
      Head = (430.000,400.000)
      Direction = 90.000
      Angle = 90.000
      Base = 140.000
      Height = 140.000
      OnWatershed = 0
      Polygon =   5 {
            (360.000000,400.000000) (500.000000,400.000000) (500.000000,260.000000) (360.000000,260.000000) (360.000000,400.000000)
      }
   }
}
Network {
   C1 (H1, H2, 0,   0, 0, 0,   0, 0, 0)
}
Irrigation {
   Radius = 80.000000
   Pivot = 400.000000,330.000000
   Time = 43.000000
   Capacity = 8.000000
   On = 5/1/1 - 9/30/1
   Sprinkler = "Spray, fixed plate 6 mm"
   Spans = 2
   SpanLengths = 40.0, 40.0 
   NozzleSpacings = 2.5, 3.0 
   PipeDiameters = 0.2, 0.2 
   NozzleElevations = 1.5, 1.5 
   Pressures = 140, 160 
   ComputePressure = 1
   CenterPressure = 210.000000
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
