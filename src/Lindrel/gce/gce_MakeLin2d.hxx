#ifndef gce_MakeLin2d_HeaderFile
#define gce_MakeLin2d_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gce_Maker.hxx>
#include <gp_Lin2d.hxx>

class gp_Ax2d;
class gp_Dir2d;
class gp_Pnt2d;

//! Builds an infinite line of the plane.
//! Unlike the other value makers it hands its line out by value, from
//! non-const accessors.
class gce_MakeLin2d : public gce_Maker
{
public:
  DEFINE_STANDARD_ALLOC

  //! The line on A.
  Standard_EXPORT gce_MakeLin2d(const gp_Ax2d& A);

  //! The line through P along V.
  Standard_EXPORT gce_MakeLin2d(const gp_Pnt2d& P, const gp_Dir2d& V);

  //! The line A*x + B*y + C = 0; gce_AxisUndefined when A^2 + B^2 is not
  //! above the resolution.
  Standard_EXPORT gce_MakeLin2d(const Standard_Real A, const Standard_Real B, const Standard_Real C);

  //! The parallel to Lin at the signed distance Dist: a positive Dist moves
  //! it to the left of Lin's direction.
  Standard_EXPORT gce_MakeLin2d(const gp_Lin2d& Lin, const Standard_Real Dist);

  //! The line through P parallel to Lin (same direction).
  Standard_EXPORT gce_MakeLin2d(const gp_Lin2d& Lin, const gp_Pnt2d& P);

  //! The line through P1 directed towards P2; gce_CoincidentPoints when the
  //! points are closer than the resolution.
  Standard_EXPORT gce_MakeLin2d(const gp_Pnt2d& P1, const gp_Pnt2d& P2);

  //! The line; raises StdFail_NotDone when the construction failed.
  Standard_EXPORT gp_Lin2d Value();

  //! Same as Value.
  Standard_EXPORT gp_Lin2d Operator();

  //! Same as Value.
  Standard_EXPORT operator gp_Lin2d();

private:
  gp_Lin2d TheLin2d;
};

#endif
