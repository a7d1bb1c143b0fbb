95.7
#
# Created by Ridgel, Tue Dec 15 04:40:39 AM 2026
# Author: Your Name Here
#
Old quarry benches, slow permeability, sample data
1 1
'Old Quarry clay loam'		'clay loam'	3 	0.1800 	0.7500 	3300000.0000 	0.0042 	3.9000 	2.4000
	180.000 	22.000 	38.000 	2.600 	24.000 	1.000
	600.000 	18.000 	44.000 	1.100 	22.000 	2.000
	1500.000 	16.000 	48.000 	0.500 	21.000 	5.000
140  90  60
