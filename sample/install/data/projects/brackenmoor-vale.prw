#
# Watershed project file modified: Tue Dec 15 06:40:00 AM 2026
#
Version = 99.1
Name = brackenmoor-vale
Comments {
Larger sample watershed: eleven hillslopes, five channels and a sediment basin.
The outlet channel takes two branches; the east branch drains through the basin.
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Size = (1200,900)
Units = Meters
Orientation = 0.000000
Scale = 1.000000
Image {
   File = "brackenmoor-vale.jpg"
}
Channels {
   Number = 5
   C1 {
      Head = (520.000,860.000)
      Tail = (520.000,620.000)
      Direction = 90.000
      Length = 240.000
      Width = 2.500
      Definition = "ERODED"
      Soil = "harrowfield_silt_loam.sol"
      Profile = {
	180.0000  2.5000
	3  240.0000
	0, 0.008 0.5, 0.01 1, 0.012 
      }
      Outlet = true
   }
   C2 {
      Head = (520.000,620.000)
      Tail = (357.365,457.365)
      Direction = 135.000
      Length = 230.000
      Width = 2.000
      Definition = "GRASSWW"
      Soil = "old_quarry_clay_loam.sol"
      Profile = {
	135.0000  2.0000
	2  230.0000
	0, 0.015 1, 0.02 
      }
      Outlet = false
   }
   C3 {
      Head = (520.000,620.000)
      Tail = (682.635,457.365)
      Direction = 45.000
      Length = 230.000
      Width = 2.000
      Definition = "SODNRM"
      Soil = "harrowfield_silt_loam.sol"
      Profile = {
	225.0000  2.0000
	2  230.0000
	0, 0.012 1, 0.018 
      }
      Outlet = false
   }
   C4 {
      Head = (357.000,457.000)
      Tail = (215.579,315.579)
      Direction = 135.000
      Length = 200.000
      Width = 1.500
      Definition = "WATERWAY"
      Soil = "ATHENA.SOL"
      Profile = {
	135.0000  1.5000
	3  200.0000
	0, 0.02 0.5, 0.025 1, 0.03 
      }
      Outlet = false
   }
   C5 {
      Head = (697.000,415.000)
      Tail = (824.279,287.721)
      Direction = 45.000
      Length = 180.000
      Width = 1.500
      Definition = "GRASSWW"
      Soil = "old_quarry_clay_loam.sol"
      Profile = {
	225.0000  1.5000
	2  180.0000
	0, 0.02 1, 0.03 
      }
      Outlet = false
   }
}
Impoundments {
   Number = 1
   I1 {
      Head = (683.000,457.000)
      Tail = (711.284,428.716)
      Height = 40.000
      Base = 40.000
      Direction = 45.000
      Definition = "SEDB2"
   }
}
Hillslopes {
   Number = 11
   H1 {
      File = "cornsoy-harrowfield_H1"  {
Landuse = 1
Length = 110.000
Profile {
   Data {
	180.0000  150.0000
	3  110.0000
	0, 0.02 0.5, 0.04 1, 0.06 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Harrowfield silt loam {
      Distance = 110.000
      File = "harrowfield_silt_loam.sol"
   }
}
Management {
   Breaks = 0
   Corn-soybean, chisel and disk, on the contour {
      Distance = 110.000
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
      Head = (510.000,740.000)
      Direction = 180.000
      Angle = 90.000
      Base = 150.000
      Height = 110.000
      OnWatershed = 1
      Polygon =   5 {
            (510.000000,815.000000) (510.000000,665.000000) (400.000000,665.000000) (400.000000,815.000000) (510.000000,815.000000)
      }
   }
   H2 {
      File = "wheat-quarry_H2"  {
Landuse = 1
Length = 110.000
Profile {
   Data {
	180.0000  150.0000
	4  110.0000
	0, 0.01 0.25, 0.03 0.75, 0.08 1, 0.12 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Old quarry clay loam {
      Distance = 110.000
      File = "old_quarry_clay_loam.sol"
   }
}
Management {
   Breaks = 0
   Winter wheat-fallow, straw managed {
      Distance = 110.000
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
      Head = (530.000,740.000)
      Direction = 0.000
      Angle = 90.000
      Base = 150.000
      Height = 110.000
      OnWatershed = 1
      Polygon =   5 {
            (530.000000,665.000000) (530.000000,815.000000) (640.000000,815.000000) (640.000000,665.000000) (530.000000,665.000000)
      }
   }
   H3 {
      File = "hay-brackenmoor_H3"  {
Landuse = 1
Length = 70.000
Profile {
   Data {
	180.0000  180.0000
	3  70.0000
	0, 0.12 0.5, 0.06 1, 0.02 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Brackenmoor sandy loam {
      Distance = 70.000
      File = "brackenmoor_sandy_loam.sol"
   }
}
Management {
   Breaks = 0
   Alfalfa hay, three years, grazed in the fall {
      Distance = 70.000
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
      Head = (431.000,545.000)
      Direction = 225.000
      Angle = 90.000
      Base = 180.000
      Height = 70.000
      OnWatershed = 1
      Polygon =   5 {
            (495.000000,609.000000) (367.000000,481.000000) (318.000000,531.000000) (445.000000,658.000000) (495.000000,609.000000)
      }
   }
   H4 {
      File = "cornsoy-harrowfield_H4"  {
Landuse = 1
Length = 90.000
Profile {
   Data {
	180.0000  180.0000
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
      Head = (445.000,531.000)
      Direction = 45.000
      Angle = 90.000
      Base = 180.000
      Height = 90.000
      OnWatershed = 1
      Polygon =   5 {
            (381.000000,467.000000) (509.000000,595.000000) (572.000000,531.000000) (445.000000,404.000000) (381.000000,467.000000)
      }
   }
   H5 {
      File = "brome-fenwick_H5"  {
Landuse = 1
Length = 70.000
Profile {
   Data {
	180.0000  180.0000
	2  70.0000
	0, 0.08 1, 0.14 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Fenwick loam over till {
      Distance = 70.000
      File = "fenwick_loam_over_till.sol"
   }
}
Management {
   Breaks = 0
   Brome pasture, summer grazing {
      Distance = 70.000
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
      Head = (608.000,545.000)
      Direction = -45.000
      Angle = 90.000
      Base = 180.000
      Height = 70.000
      OnWatershed = 1
      Polygon =   5 {
            (672.000000,481.000000) (544.000000,609.000000) (594.000000,658.000000) (721.000000,531.000000) (672.000000,481.000000)
      }
   }
   H6 {
      File = "wheat-quarry_H6"  {
Landuse = 1
Length = 70.000
Profile {
   Data {
	180.0000  190.0000
	4  70.0000
	0, 0.01 0.25, 0.03 0.75, 0.08 1, 0.12 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Old quarry clay loam {
      Distance = 70.000
      File = "old_quarry_clay_loam.sol"
   }
}
Management {
   Breaks = 0
   Winter wheat-fallow, straw managed {
      Distance = 70.000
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
      Head = (279.000,393.000)
      Direction = 225.000
      Angle = 90.000
      Base = 190.000
      Height = 70.000
      OnWatershed = 1
      Polygon =   5 {
            (346.000000,460.000000) (212.000000,326.000000) (162.000000,375.000000) (297.000000,510.000000) (346.000000,460.000000)
      }
   }
   H7 {
      File = "cornsoy-harrowfield_H7"  {
Landuse = 1
Length = 90.000
Profile {
   Data {
	180.0000  190.0000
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
      Head = (293.000,379.000)
      Direction = 45.000
      Angle = 90.000
      Base = 190.000
      Height = 90.000
      OnWatershed = 1
      Polygon =   5 {
            (226.000000,312.000000) (360.000000,446.000000) (424.000000,383.000000) (289.000000,248.000000) (226.000000,312.000000)
      }
   }
   H8 {
      File = "hay-brackenmoor_H8"  {
Landuse = 1
Length = 90.000
Profile {
   Data {
	180.0000  120.0000
	3  90.0000
	0, 0.12 0.5, 0.06 1, 0.02 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Brackenmoor sandy loam {
      Distance = 90.000
      File = "brackenmoor_sandy_loam.sol"
   }
}
Management {
   Breaks = 0
   Alfalfa hay, three years, grazed in the fall {
      Distance = 90.000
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
      Head = (216.000,316.000)
      Direction = 135.000
      Angle = 90.000
      Base = 120.000
      Height = 90.000
      OnWatershed = 1
      Polygon =   5 {
            (174.000000,358.000000) (258.000000,274.000000) (195.000000,210.000000) (110.000000,295.000000) (174.000000,358.000000)
      }
   }
   H9 {
      File = "brome-fenwick_H9"  {
Landuse = 1
Length = 80.000
Profile {
   Data {
	180.0000  180.0000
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
      Head = (753.000,344.000)
      Direction = 135.000
      Angle = 90.000
      Base = 180.000
      Height = 80.000
      OnWatershed = 1
      Polygon =   5 {
            (689.000000,408.000000) (817.000000,280.000000) (760.000000,224.000000) (633.000000,351.000000) (689.000000,408.000000)
      }
   }
   H10 {
      File = "wheat-quarry_H10"  {
Landuse = 1
Length = 70.000
Profile {
   Data {
	180.0000  180.0000
	4  70.0000
	0, 0.01 0.25, 0.03 0.75, 0.08 1, 0.12 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Old quarry clay loam {
      Distance = 70.000
      File = "old_quarry_clay_loam.sol"
   }
}
Management {
   Breaks = 0
   Winter wheat-fallow, straw managed {
      Distance = 70.000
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
      Head = (767.000,358.000)
      Direction = -45.000
      Angle = 90.000
      Base = 180.000
      Height = 70.000
      OnWatershed = 1
      Polygon =   5 {
            (831.000000,294.000000) (703.000000,422.000000) (753.000000,471.000000) (880.000000,344.000000) (831.000000,294.000000)
      }
   }
   H11 {
      File = "cornsoy-harrowfield_H11"  {
Landuse = 1
Length = 80.000
Profile {
   Data {
	180.0000  80.0000
	3  80.0000
	0, 0.02 0.5, 0.04 1, 0.06 
   }
}
Climate {
   File = "fernhall_ridge_in.cli"
}
Soil {
   Breaks = 0
   Harrowfield silt loam {
      Distance = 80.000
      File = "harrowfield_silt_loam.sol"
   }
}
Management {
   Breaks = 0
   Corn-soybean, chisel and disk, on the contour {
      Distance = 80.000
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
      Head = (824.000,288.000)
      Direction = 45.000
      Angle = 90.000
      Base = 80.000
      Height = 80.000
      OnWatershed = 1
      Polygon =   5 {
            (796.000000,260.000000) (852.000000,316.000000) (909.000000,260.000000) (852.000000,203.000000) (796.000000,260.000000)
      }
   }
}
Network {
   C5 (H9, H10, H11,   0, 0, 0,   0, 0, 0)
   I1 (0, 0, 0,   C5, 0, 0,   0, 0, 0)
   C3 (0, H5, 0,   0, 0, 0,   0, 0, I1)
   C4 (H6, H7, H8,   0, 0, 0,   0, 0, 0)
   C2 (H3, H4, 0,   C4, 0, 0,   0, 0, 0)
   C1 (H1, H2, 0,   C2, C3, 0,   0, 0, 0)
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
