#ifndef GCE2d_MakeSegment_HeaderFile
#define GCE2d_MakeSegment_HeaderFile

#include <GCE2d_Maker.hxx>
#include <GC_TrimmedArc.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Pnt2d.hxx>

//! Builds a segment as a Geom2d_TrimmedCurve on a Geom2d_Line.
class GCE2d_MakeSegment : public GC_TrimmedArc<GCE2d_Maker, Geom2d_TrimmedCurve, Geom2d_Line>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The segment from theP1 to theP2, parameters 0 to their distance;
  //! gce_CoincidentPoints when the points are equal.
  Standard_EXPORT GCE2d_MakeSegment(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);

  //! The segment of the line through theP1 along theV from theP1 to the projection of
  //! theP2; gce_CoincidentPoints when theP2 projects on theP1.
  Standard_EXPORT GCE2d_MakeSegment(const gp_Pnt2d& theP1, const gp_Dir2d& theV, const gp_Pnt2d& theP2);

  //! The segment of theLine between the parameters theU1 and theU2.
  Standard_EXPORT GCE2d_MakeSegment(const gp_Lin2d& theLine, const Standard_Real theU1, const Standard_Real theU2);

  //! From the parameter of thePoint on theLine to theUlast.
  Standard_EXPORT GCE2d_MakeSegment(const gp_Lin2d& theLine, const gp_Pnt2d& thePoint, const Standard_Real theUlast);

  //! Between the projections of theP1 and theP2 on theLine.
  Standard_EXPORT GCE2d_MakeSegment(const gp_Lin2d& theLine, const gp_Pnt2d& theP1, const gp_Pnt2d& theP2);
};

#endif
