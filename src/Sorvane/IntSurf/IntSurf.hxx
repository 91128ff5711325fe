// Package functions of the intersection points and lines.
#ifndef IntSurf_HeaderFile
#define IntSurf_HeaderFile

#include <IntSurf_Transition.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

class IntSurf
{
public:
  DEFINE_STANDARD_ALLOC

  // The transitions of two lines lying on one surface at a common point,
  // from their tangents (the intersection line first, then the arc it
  // meets) and the unit normal of the surface there.  The tangents need
  // not be unit vectors.
  Standard_EXPORT static void MakeTransition(const gp_Vec& TgFirst, const gp_Vec& TgSecond, const gp_Dir& Normal,
                                             IntSurf_Transition& TFirst, IntSurf_Transition& TSecond) noexcept;
};

#endif
