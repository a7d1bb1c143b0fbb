94.1
#
# Created by Ridgel, Tue Dec 15 04:40:39 AM 2026
# Author: Your Name Here
#
1 1
'Brackenmoor sandy loam'		'sandy loam'	2 	0.2300 	0.7500 	5200000.0000 	0.0091 	2.8000 	14.5000
	200.000 	72.000 	8.000 	1.800 	6.000 	3.000
	900.000 	78.000 	6.000 	0.400 	4.000 	6.000
214  180  120
