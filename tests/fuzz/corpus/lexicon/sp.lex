WordCount:00000004 Size:00000022
Fuzz SP
v1 (SP) fuzz
á8soâosoë8l8îoÿQVZ2006