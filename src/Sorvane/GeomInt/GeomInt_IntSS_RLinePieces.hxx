// The pieces of a restriction line's 3D curve C3d inside the (U, V) boxes
// of both surfaces: C3d is cut where its parameter curves cross the box
// edges, only at crossings within C3d's own range (1e-9 slack), each
// stretch is kept within the given parts of the line and when its middle
// lies in both boxes.  Each piece appends a trimmed 3D curve and, on
// request, the trimmed parameter curves (else null handles) to the three
// sequences.
#ifndef GeomInt_IntSS_RLinePieces_HeaderFile
#define GeomInt_IntSS_RLinePieces_HeaderFile

#include <Bnd_Box2d.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TColGeom2d_SequenceOfCurve.hxx>
#include <TColGeom_SequenceOfCurve.hxx>
#include <TColStd_SequenceOfReal.hxx>

class GeomInt_IntSS_RLinePieces
{
public:
  DEFINE_STANDARD_ALLOC

  // theParts holds first1, last1, first2, last2, ...
  Standard_EXPORT static void Perform(const Handle(Geom_Curve)& theC3d, const Handle(Geom2d_Curve)& theC2d1,
                                      const Handle(Geom2d_Curve)& theC2d2, const Bnd_Box2d& theBox1,
                                      const Bnd_Box2d& theBox2, const TColStd_SequenceOfReal& theParts,
                                      const Standard_Boolean theS1, const Standard_Boolean theS2,
                                      TColGeom_SequenceOfCurve& theLines, TColGeom2d_SequenceOfCurve& theLinesS1,
                                      TColGeom2d_SequenceOfCurve& theLinesS2);
};

#endif
