#ifndef GC_MakeSegment_HeaderFile
#define GC_MakeSegment_HeaderFile

#include <GC_Maker.hxx>
#include <GC_TrimmedArc.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>

//! Builds a segment as a Geom_TrimmedCurve on a Geom_Line.
class GC_MakeSegment : public GC_TrimmedArc<GC_Maker, Geom_TrimmedCurve, Geom_Line>
{
public:
  DEFINE_STANDARD_ALLOC

  //! The segment from theP1 to theP2, parameters 0 to their distance. Raises
  //! StdFail_NotDone when the points coincide.
  Standard_EXPORT GC_MakeSegment(const gp_Pnt& theP1, const gp_Pnt& theP2);

  //! The segment of theLine between the parameters theU1 and theU2.
  Standard_EXPORT GC_MakeSegment(const gp_Lin& theLine, const Standard_Real theU1, const Standard_Real theU2);

  //! From the parameter of theP on theLine to theUlast.
  Standard_EXPORT GC_MakeSegment(const gp_Lin& theLine, const gp_Pnt& theP, const Standard_Real theUlast);

  //! Between the projections of theP1 and theP2 on theLine.
  Standard_EXPORT GC_MakeSegment(const gp_Lin& theLine, const gp_Pnt& theP1, const gp_Pnt& theP2);
};

#endif
