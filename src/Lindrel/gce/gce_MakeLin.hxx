#ifndef gce_MakeLin_HeaderFile
#define gce_MakeLin_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gce_Maker.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Lin.hxx>

class gp_Ax1;
class gp_Dir;
class gp_Pnt;

//! Builds an infinite line of space.
class gce_MakeLin : public gce_MakerResult<gce_Maker, gp_Lin>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The line on A1.
  Standard_EXPORT gce_MakeLin(const gp_Ax1& A1);

  //! The line through P along V.
  Standard_EXPORT gce_MakeLin(const gp_Pnt& P, const gp_Dir& V);

  //! The line through P parallel to Lin (same direction).
  Standard_EXPORT gce_MakeLin(const gp_Lin& Lin, const gp_Pnt& P);

  //! The line through P1 directed towards P2; gce_CoincidentPoints when the
  //! points are closer than the resolution.
  Standard_EXPORT gce_MakeLin(const gp_Pnt& P1, const gp_Pnt& P2);
};

#endif
