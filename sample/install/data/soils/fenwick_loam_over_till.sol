2006.2
#
# Created by Ridgel, Tue Dec 15 04:40:39 AM 2026
# Author: Your Name Here
#
Loam over dense glacial till at 1.2 m, sample data
1 1
'Fenwick loam over till'		'loam'	3 	0.2000 	0.7500 	3900000.0000 	0.0055 	3.3000 	4.8000
	150.000 	42.000 	18.000 	3.200 	14.000 	2.000
	450.000 	40.000 	22.000 	1.400 	12.000 	4.000
	1200.000 	38.000 	26.000 	0.600 	11.000 	8.000
1 2 1.000000 0.18
170  130  90
