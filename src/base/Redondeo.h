#pragma once
// A fractional value taken to an integer: the nearest, a half to the even neighbour. Every
// conversion the program rounds goes through this; integer divisions that truncate are
// written as such, never through this.

long RedondeaPar(double v);
