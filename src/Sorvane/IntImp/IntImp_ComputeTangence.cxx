#include <IntImp_ComputeTangence.hxx>

#include <cmath>
#include <utility>

Standard_Boolean IntImp_ComputeTangence(const gp_Vec DPuv[], const Standard_Real EpsUV[], Standard_Real Tgduv[],
                                        IntImp_ConstIsoparametric TabIso[]) noexcept
{
  Standard_Real aLen[4];
  for (Standard_Integer i = 0; i < 4; ++i)
  {
    aLen[i] = DPuv[i].SquareMagnitude();
    if (aLen[i] <= 1e-32)
      return Standard_True;
  }
  gp_Vec aN1 = DPuv[0].Crossed(DPuv[1]);
  if (aN1.SquareMagnitude() < 1e-32)
    return Standard_True;
  aN1.Normalize();
  gp_Vec aN2 = DPuv[2].Crossed(DPuv[3]);
  if (aN2.SquareMagnitude() < 1e-32)
    return Standard_True;
  aN2.Normalize();
  for (Standard_Integer i = 0; i < 4; ++i)
    aLen[i] = std::sqrt(aLen[i]);

  Tgduv[0] = -DPuv[1].Dot(aN2);
  Tgduv[1] = DPuv[0].Dot(aN2);
  Tgduv[2] = DPuv[3].Dot(aN1);
  Tgduv[3] = -DPuv[2].Dot(aN1);

  Standard_Boolean isTangent = std::abs(Tgduv[0]) <= EpsUV[0] * aLen[1] && std::abs(Tgduv[1]) <= EpsUV[1] * aLen[0]
                               && std::abs(Tgduv[2]) <= EpsUV[2] * aLen[3]
                               && std::abs(Tgduv[3]) <= EpsUV[3] * aLen[2];
  if (!isTangent)
    isTangent = std::abs(aN1.Dot(aN2)) > 0.999999999;
  if (!isTangent)
  {
    Standard_Real aRatio[4] = {std::abs(Tgduv[1]) / aLen[0], std::abs(Tgduv[0]) / aLen[1],
                               std::abs(Tgduv[3]) / aLen[2], std::abs(Tgduv[2]) / aLen[3]};
    // The isoparametrics by increasing ratio, equal ratios in their order
    // (the order the exchanges of neighbours below give): the place of
    // each is the number of ratios below it and of equal ones before it,
    // counted without a branch.  A NaN ratio is left to the exchanges.
    if (!(std::isnan(aRatio[0]) || std::isnan(aRatio[1]) || std::isnan(aRatio[2]) || std::isnan(aRatio[3])))
    {
      for (Standard_Integer i = 0; i < 4; ++i)
      {
        Standard_Integer aPlace = 0;
        for (Standard_Integer j = 0; j < 4; ++j)
          aPlace += (aRatio[j] < aRatio[i]) | (j < i && aRatio[j] == aRatio[i]);
        TabIso[aPlace] = ChoixRef[i];
      }
      return isTangent;
    }
    for (Standard_Integer i = 0; i < 4; ++i)
      TabIso[i] = ChoixRef[i];
    Standard_Boolean isSwapped = Standard_True;
    while (isSwapped)
    {
      isSwapped = Standard_False;
      for (Standard_Integer i = 1; i < 4; ++i)
      {
        if (aRatio[i - 1] > aRatio[i])
        {
          std::swap(aRatio[i - 1], aRatio[i]);
          std::swap(TabIso[i - 1], TabIso[i]);
          isSwapped = Standard_True;
        }
      }
    }
  }
  return isTangent;
}
