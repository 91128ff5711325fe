#ifndef GC_MakeConicalSurface_HeaderFile
#define GC_MakeConicalSurface_HeaderFile

#include <GC_Maker.hxx>
#include <Geom_ConicalSurface.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Cone.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>

//! Builds a Geom_ConicalSurface.
class GC_MakeConicalSurface : public gce_MakerResult<GC_Maker, Handle(Geom_ConicalSurface)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The cone placed on theA2. gce_RadiusBelowZero for a negative radius, then
  //! gce_SemiAngleOutOfRange for a semi-angle outside (0, pi/2).
  Standard_EXPORT GC_MakeConicalSurface(const gp_Ax2& theA2, const Standard_Real theAng, const Standard_Real theRadius);

  Standard_EXPORT GC_MakeConicalSurface(const gp_Cone& theC);

  //! Not implemented: raises Standard_NotImplemented.
  Standard_EXPORT GC_MakeConicalSurface(const gp_Cone& theCone, const gp_Pnt& thePoint);

  //! Not implemented: raises Standard_NotImplemented.
  Standard_EXPORT GC_MakeConicalSurface(const gp_Cone& theCone, const Standard_Real theDist);

  //! The cone with its axis along theP1 theP2 through theP3 and theP4.
  Standard_EXPORT GC_MakeConicalSurface(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                        const gp_Pnt& theP4);

  //! Not implemented: raises Standard_NotImplemented.
  Standard_EXPORT GC_MakeConicalSurface(const gp_Ax1& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2);

  //! Not implemented: raises Standard_NotImplemented.
  Standard_EXPORT GC_MakeConicalSurface(const gp_Lin& theAxis, const gp_Pnt& theP1, const gp_Pnt& theP2);

  //! The cone with its axis from theP1 to theP2, radius theR1 at theP1 and theR2 at theP2.
  Standard_EXPORT GC_MakeConicalSurface(const gp_Pnt& theP1, const gp_Pnt& theP2, const Standard_Real theR1,
                                        const Standard_Real theR2);
};

#endif
