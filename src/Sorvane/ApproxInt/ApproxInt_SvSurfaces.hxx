// The evaluator of a pair of surfaces at a point of their intersection line,
// given by its parameters (U1, V1) on the first surface and (U2, V2) on the
// second: the point, the 3D tangent of the line and its tangents in each
// parameter plane.  The approximation of marched lines reads the line
// through it without knowing how the surfaces are represented.
#ifndef ApproxInt_SvSurfaces_HeaderFile
#define ApproxInt_SvSurfaces_HeaderFile

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

class ApproxInt_SvSurfaces
{
public:
  DEFINE_STANDARD_ALLOC

  ApproxInt_SvSurfaces() noexcept {}

  Standard_EXPORT virtual ~ApproxInt_SvSurfaces();

  // The point, the tangent and the two 2D tangents at once; false when the
  // tangent is not defined there.
  virtual Standard_Boolean Compute(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2, Standard_Real& V2,
                                   gp_Pnt& P, gp_Vec& Tg, gp_Vec2d& Tguv1, gp_Vec2d& Tguv2) = 0;

  virtual void Pnt(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2, const Standard_Real V2,
                   gp_Pnt& P) = 0;

  virtual Standard_Boolean Tangency(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                    const Standard_Real V2, gp_Vec& Tg) = 0;

  virtual Standard_Boolean TangencyOnSurf1(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                           const Standard_Real V2, gp_Vec2d& Tg) = 0;

  virtual Standard_Boolean TangencyOnSurf2(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                           const Standard_Real V2, gp_Vec2d& Tg) = 0;
};

#endif
