// Reads of the vertices and of the parameter range of an intersection line
// of any kind.  Without a first (last) vertex the range ends at: the ends
// of an analytic line's curve, moved one double gap inward at an open end;
// point 1 (the number of points) of a walking line; 0 (2 pi) of a circle or
// an ellipse; -+Precision::Infinite() of the other conics and of a
// restriction line.
#ifndef GeomInt_LineTool_HeaderFile
#define GeomInt_LineTool_HeaderFile

#include <IntPatch_Line.hxx>
#include <IntPatch_Point.hxx>

class GeomInt_LineTool
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Integer      NbVertex(const Handle(IntPatch_Line)& L);
  Standard_EXPORT static const IntPatch_Point& Vertex(const Handle(IntPatch_Line)& L, const Standard_Integer I);
  Standard_EXPORT static Standard_Real         FirstParameter(const Handle(IntPatch_Line)& L);
  Standard_EXPORT static Standard_Real         LastParameter(const Handle(IntPatch_Line)& L);
};

#endif
