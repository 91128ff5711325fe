// The Coons filling: cubic Hermite blending in Bernstein form of the four
// boundary pole arrays; the second array is the u = 0 side, the fourth the
// u = 1 side, and the corners come from them.  Weights blend linearly.
// Three poles in a direction raise Standard_DomainError " " (two leave
// no interior).
#ifndef GeomFill_Coons_HeaderFile
#define GeomFill_Coons_HeaderFile

#include <GeomFill_Filling.hxx>

class GeomFill_Coons : public GeomFill_Filling
{
public:
  DEFINE_STANDARD_ALLOC

  GeomFill_Coons() = default;
  GeomFill_Coons(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2, const TColgp_Array1OfPnt& P3,
                 const TColgp_Array1OfPnt& P4)
  {
    Init(P1, P2, P3, P4);
  }
  GeomFill_Coons(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2, const TColgp_Array1OfPnt& P3,
                 const TColgp_Array1OfPnt& P4, const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                 const TColStd_Array1OfReal& W3, const TColStd_Array1OfReal& W4)
  {
    Init(P1, P2, P3, P4, W1, W2, W3, W4);
  }

  //! Standard_DomainError " " when P1, P3 or P2, P4 differ in length.
  Standard_EXPORT void Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                            const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4);
  //! Standard_DomainError " " also when a weight array's length is not its
  //! pole array's.
  Standard_EXPORT void Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                            const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4,
                            const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                            const TColStd_Array1OfReal& W3, const TColStd_Array1OfReal& W4);
};

#endif
