// The result of smallest squared distance among those of an extrema
// computation that is done and has at least one.
#ifndef Geom2dAPI_Nearest_HeaderFile
#define Geom2dAPI_Nearest_HeaderFile

#include <Standard_TypeDef.hxx>

class Geom2dAPI_Nearest
{
public:
  // Its index from 1; among equal distances the lower index.
  template <class Extrema>
  static Standard_Integer Index(const Extrema& theExtrema)
  {
    Standard_Integer       anIndex = 1;
    Standard_Real          aMin    = theExtrema.SquareDistance(1);
    const Standard_Integer aNb     = theExtrema.NbExt();
    for (Standard_Integer i = 2; i <= aNb; ++i)
    {
      const Standard_Real d = theExtrema.SquareDistance(i);
      if (d < aMin)
      {
        aMin    = d;
        anIndex = i;
      }
    }
    return anIndex;
  }
};

#endif
