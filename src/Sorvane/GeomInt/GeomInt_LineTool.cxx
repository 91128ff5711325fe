/*
 * Gives one way to read vertices and range ends from lines whose concrete classes differ. Each
 * public method goes through visit, which picks the class from the line's kind and hands the typed
 * line to a generic lambda. Both range ends share rangeEnd, where a first or last vertex takes
 * priority over the default for that kind.
 */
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
  // The result is a positive distance on either side of zero: for 1.0 and for -1.0 it is about
  // 2.2e-16. Callers can thus add or subtract it without looking at the sign of x.
  return x >= 0.0 ? std::nextafter(x, DBL_MAX) - x : x - std::nextafter(x, -DBL_MAX);
}

// Calls theF on the line seen as its own class.
template <class F> decltype(auto) visit(const Handle(IntPatch_Line)& L, F theF)
{
  // The kind must agree with the real class, since the downcast result is dereferenced unchecked.
  // All conics share the default branch.
  switch (L->Kind())
  {
    case IntPatch_KindAnalytic: return theF(*Handle(IntPatch_ALine)::DownCast(L));
    case IntPatch_KindWalking: return theF(*Handle(IntPatch_WLine)::DownCast(L));
    case IntPatch_KindRestriction: return theF(*Handle(IntPatch_RLine)::DownCast(L));
    default: return theF(*Handle(IntPatch_GLine)::DownCast(L));
  }
}


// The first (theIsFirst) or last parameter of the line.
Standard_Real rangeEnd(const Handle(IntPatch_Line)& L, const Standard_Boolean theIsFirst)
{
  const IntPatch_LineKind aKind = L->Kind();
  return visit(L, [&](const auto& theL) -> Standard_Real {
    if (theIsFirst ? theL.HasFirstVertex() : theL.HasLastVertex())
      return (theIsFirst ? theL.FirstVertex() : theL.LastVertex()).LineParameter();
    // The lambda is compiled for each line class, so calls that exist in one class only, such as
    // StartParameter, go through a downcast of L rather than theL.
    switch (aKind)
    {
      case IntPatch_KindAnalytic:
      {
        // An open end is moved one double gap inward.
        const IntPatch_ALine& aL        = *Handle(IntPatch_ALine)::DownCast(L);
        Standard_Boolean      isIncluded = Standard_True;
        const Standard_Real   anEnd =
            theIsFirst ? aL.StartParameter(isIncluded) : aL.EndParameter(isIncluded);
        if (isIncluded)
          return anEnd;
        return theIsFirst ? anEnd + doubleGap(anEnd) : anEnd - doubleGap(anEnd);
      }
      case IntPatch_KindWalking:
        return theIsFirst ? 1.0 : Standard_Real(Handle(IntPatch_WLine)::DownCast(L)->PointCount());
      case IntPatch_KindCircle:
      case IntPatch_KindEllipse: return theIsFirst ? 0.0 : 2.0 * M_PI;
      default: return theIsFirst ? -Precision::Infinite() : Precision::Infinite();
    }
  });
}
} // namespace

Standard_Integer GeomInt_LineTool::NbVertex(const Handle(IntPatch_Line)& L)
{
  return visit(L, [](const auto& theL) { return theL.VertexCount(); });
}

const IntPatch_Point& GeomInt_LineTool::Vertex(const Handle(IntPatch_Line)& L, const Standard_Integer I)
{
  // The explicit reference return type, passed on by visit's decltype(auto), avoids returning a
  // copy. The reference points into the line, so the line must outlive it.
  return visit(L, [I](const auto& theL) -> const IntPatch_Point& { return theL.VertexAt(I); });
}

Standard_Real GeomInt_LineTool::FirstParameter(const Handle(IntPatch_Line)& L)
{
  return rangeEnd(L, Standard_True);
}

Standard_Real GeomInt_LineTool::LastParameter(const Handle(IntPatch_Line)& L)
{
  return rangeEnd(L, Standard_False);
}
