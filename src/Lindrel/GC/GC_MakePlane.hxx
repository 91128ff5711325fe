#ifndef GC_MakePlane_HeaderFile
#define GC_MakePlane_HeaderFile

#include <GC_Maker.hxx>
#include <Geom_Plane.hxx>
#include <gce_MakerResult.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

//! Builds a Geom_Plane.
class GC_MakePlane : public gce_MakerResult<GC_Maker, Handle(Geom_Plane)>
{
public:
  DEFINE_STANDARD_ALLOC

  //! Not implemented: raises Standard_NotImplemented.
  Standard_EXPORT GC_MakePlane(const gp_Ax2& theA2);

  Standard_EXPORT GC_MakePlane(const gp_Pln& thePl);

  //! The plane through theP with normal theV.
  Standard_EXPORT GC_MakePlane(const gp_Pnt& theP, const gp_Dir& theV);

  //! The plane A x + B y + C z + D = 0; gce_NoPlaneNormal when (A, B, C) has no length.
  Standard_EXPORT GC_MakePlane(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                               const Standard_Real theD);

  //! The plane through thePoint parallel to thePln.
  Standard_EXPORT GC_MakePlane(const gp_Pln& thePln, const gp_Pnt& thePoint);

  //! thePln moved by theDist along its normal.
  Standard_EXPORT GC_MakePlane(const gp_Pln& thePln, const Standard_Real theDist);

  //! The plane through three points, normal by the right-hand rule.
  Standard_EXPORT GC_MakePlane(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3);

  //! The plane through the location of theAxis, normal to it.
  Standard_EXPORT GC_MakePlane(const gp_Ax1& theAxis);
};

#endif
