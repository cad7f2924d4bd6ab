WordCount:00000006 Size:00000023
Fuzz EN
v1 (EN) fuzz
át