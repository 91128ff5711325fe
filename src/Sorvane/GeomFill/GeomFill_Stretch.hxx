// The stretch filling: linear blending of the four boundary pole arrays
// with the bilinear corner correction; the interior weights are the mean of
// the linear blends, without corner term.
#ifndef GeomFill_Stretch_HeaderFile
#define GeomFill_Stretch_HeaderFile

#include <GeomFill_Filling.hxx>

class GeomFill_Stretch : public GeomFill_Filling
{
public:
  DEFINE_STANDARD_ALLOC

  GeomFill_Stretch() = default;
  GeomFill_Stretch(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2, const TColgp_Array1OfPnt& P3,
                 const TColgp_Array1OfPnt& P4)
  {
    Init(P1, P2, P3, P4);
  }
  GeomFill_Stretch(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2, const TColgp_Array1OfPnt& P3,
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
