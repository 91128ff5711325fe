// The curved filling: the mean of the two linear blends of opposite
// boundary pole arrays, without corner correction; with three arrays it is
// not available (Standard_NotImplemented " "), with two it is the
// translational net of the first array carried along the second.
#ifndef GeomFill_Curved_HeaderFile
#define GeomFill_Curved_HeaderFile

#include <GeomFill_Filling.hxx>

class GeomFill_Curved : public GeomFill_Filling
{
public:
  DEFINE_STANDARD_ALLOC

  GeomFill_Curved() = default;
  GeomFill_Curved(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2, const TColgp_Array1OfPnt& P3,
                 const TColgp_Array1OfPnt& P4)
  {
    Init(P1, P2, P3, P4);
  }
  GeomFill_Curved(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2, const TColgp_Array1OfPnt& P3,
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

  GeomFill_Curved(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2, const TColgp_Array1OfPnt& P3)
  {
    Init(P1, P2, P3);
  }
  GeomFill_Curved(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2, const TColgp_Array1OfPnt& P3,
                  const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                  const TColStd_Array1OfReal& W3)
  {
    Init(P1, P2, P3, W1, W2, W3);
  }
  GeomFill_Curved(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2) { Init(P1, P2); }
  GeomFill_Curved(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2, const TColStd_Array1OfReal& W1,
                  const TColStd_Array1OfReal& W2)
  {
    Init(P1, P2, W1, W2);
  }

  //! Standard_NotImplemented " ".
  Standard_EXPORT void Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                            const TColgp_Array1OfPnt& P3);
  //! Standard_NotImplemented " ".
  Standard_EXPORT void Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                            const TColgp_Array1OfPnt& P3, const TColStd_Array1OfReal& W1,
                            const TColStd_Array1OfReal& W2, const TColStd_Array1OfReal& W3);
  //! S(i, j) = P1(i) + P2(j) - P2(1): the net holds both arrays as sides
  //! when they start at the same point.
  Standard_EXPORT void Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2);
  //! W(i, j) = W1(i) W2(j) / W1(1); Standard_DomainError " " when a weight
  //! array's length is not its pole array's.
  Standard_EXPORT void Init(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                            const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2);
};

#endif
