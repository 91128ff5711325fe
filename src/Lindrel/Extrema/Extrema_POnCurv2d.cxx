#include <Extrema_POnCurv2d.hxx>

#include <Standard_Storable.hxx>

IMPLEMENT_STANDARD_STORABLE_TYPE(Extrema_POnCurv2d)

namespace
{
// The descriptor is built while the library is loaded, before user code runs.
const Handle_Standard_Type& theTypeAtLoad = Extrema_POnCurv2d_Type_();
} // namespace

Extrema_POnCurv2d::Extrema_POnCurv2d()
    : myU(0.0), myP()
{
}

Extrema_POnCurv2d::Extrema_POnCurv2d(const Standard_Real U, const gp_Pnt2d& P)
    : myU(U), myP(P)
{
}

void Extrema_POnCurv2d::SetValues(const Standard_Real U, const gp_Pnt2d& P)
{
  myU = U;
  myP = P;
}
