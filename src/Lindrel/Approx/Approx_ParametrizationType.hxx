// How an approximation driver gives parameters to the points it fits:
// accumulated chord length, accumulated square roots of the chord lengths
// (centripetal), or evenly spaced (uniform).  The type is int underneath, so
// that a value naming none of these is still one a driver can refuse.
#ifndef Approx_ParametrizationType_HeaderFile
#define Approx_ParametrizationType_HeaderFile

enum Approx_ParametrizationType : int
{
  Approx_ChordLength,
  Approx_Centripetal,
  Approx_IsoParametric
};

#endif
