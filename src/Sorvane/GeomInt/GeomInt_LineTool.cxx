#include <GeomInt_LineTool.hxx>

#include <IntPatch_ALine.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <Precision.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// The distance from x to its neighbouring double farther from zero.
Standard_Real doubleGap(const Standard_Real x)
{
  return x >= 0.0 ? std::nextafter(x, DBL_MAX) - x : x - std::nextafter(x, -DBL_MAX);
}

// Calls theF on the line seen as its own class.
template <class F> decltype(auto) visit(const Handle(IntPatch_Line)& L, F theF)
{
  switch (L->Kind())
  {
    case IntPatch_KindAnalytic: return theF(*Handle(IntPatch_ALine)::DownCast(L));
    case IntPatch_KindWalking: return theF(*Handle(IntPatch_WLine)::DownCast(L));
    case IntPatch_KindRestriction: return theF(*Handle(IntPatch_RLine)::DownCast(L));
    default: return theF(*Handle(IntPatch_GLine)::DownCast(L));
  }
}

Standard_Boolean isClosedConic(const IntPatch_LineKind theKind)
{
  return theKind == IntPatch_KindCircle || theKind == IntPatch_KindEllipse;
}
} // namespace

Standard_Integer GeomInt_LineTool::NbVertex(const Handle(IntPatch_Line)& L)
{
  return visit(L, [](const auto& theL) { return theL.VertexCount(); });
}

const IntPatch_Point& GeomInt_LineTool::Vertex(const Handle(IntPatch_Line)& L, const Standard_Integer I)
{
  return visit(L, [I](const auto& theL) -> const IntPatch_Point& { return theL.VertexAt(I); });
}

Standard_Real GeomInt_LineTool::FirstParameter(const Handle(IntPatch_Line)& L)
{
  const IntPatch_LineKind aKind = L->Kind();
  if (aKind == IntPatch_KindAnalytic)
  {
    const IntPatch_ALine& aL = *Handle(IntPatch_ALine)::DownCast(L);
    if (aL.HasFirstVertex())
      return aL.FirstVertex().LineParameter();
    Standard_Boolean    isIncluded = Standard_True;
    const Standard_Real aFirst     = aL.StartParameter(isIncluded);
    return isIncluded ? aFirst : aFirst + doubleGap(aFirst);
  }
  return visit(L, [aKind](const auto& theL) {
    if (theL.HasFirstVertex())
      return theL.FirstVertex().LineParameter();
    if (aKind == IntPatch_KindWalking)
      return 1.0;
    return isClosedConic(aKind) ? 0.0 : -Precision::Infinite();
  });
}

Standard_Real GeomInt_LineTool::LastParameter(const Handle(IntPatch_Line)& L)
{
  const IntPatch_LineKind aKind = L->Kind();
  if (aKind == IntPatch_KindAnalytic)
  {
    const IntPatch_ALine& aL = *Handle(IntPatch_ALine)::DownCast(L);
    if (aL.HasLastVertex())
      return aL.LastVertex().LineParameter();
    Standard_Boolean    isIncluded = Standard_True;
    const Standard_Real aLast      = aL.EndParameter(isIncluded);
    return isIncluded ? aLast : aLast - doubleGap(aLast);
  }
  if (aKind == IntPatch_KindWalking)
  {
    const IntPatch_WLine& aL = *Handle(IntPatch_WLine)::DownCast(L);
    return aL.HasLastVertex() ? aL.LastVertex().LineParameter() : Standard_Real(aL.PointCount());
  }
  return visit(L, [aKind](const auto& theL) {
    if (theL.HasLastVertex())
      return theL.LastVertex().LineParameter();
    return isClosedConic(aKind) ? 2.0 * M_PI : Precision::Infinite();
  });
}
