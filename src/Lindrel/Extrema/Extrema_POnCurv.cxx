#include <Extrema_POnCurv.hxx>

#include <Standard_Storable.hxx>

IMPLEMENT_STANDARD_STORABLE_TYPE(Extrema_POnCurv)

namespace
{
// The descriptor is built while the library is loaded, before user code runs.
const Handle_Standard_Type& theTypeAtLoad = Extrema_POnCurv_Type_();
} // namespace

Extrema_POnCurv::Extrema_POnCurv()
    : myU(0.0), myP()
{
}

Extrema_POnCurv::Extrema_POnCurv(const Standard_Real U, const gp_Pnt& P)
    : myU(U), myP(P)
{
}

void Extrema_POnCurv::SetValues(const Standard_Real U, const gp_Pnt& P)
{
  myU = U;
  myP = P;
}
