// The sampling rule of the intersection algorithms for a 2D curve held by
// handle: a line 2 samples; a Bezier curve its poles + 3; a B-spline
// curve its knots x degree, scaled by the part [U0, U1] of its range and
// at least 2 (10 when the curve's range is empty); both pole kinds capped
// at 50; 25 for any other kind.
#ifndef IntPatch_HCurve2dTool_HeaderFile
#define IntPatch_HCurve2dTool_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Standard_DefineAlloc.hxx>

class IntPatch_HCurve2dTool
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Integer NbSamples(const Handle(Adaptor2d_HCurve2d)& C, const Standard_Real U0,
                                                    const Standard_Real U1);
};

#endif
