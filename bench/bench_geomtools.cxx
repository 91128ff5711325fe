// Text persistence of geometry sets, each way: writing and reading a
// section of 10 000 B-spline curves (cubic, 8 poles, every other one
// rational) and one of 1 000 B-spline surfaces (bicubic, 6 x 6 poles).
// Bytes give MB/s, items objects/s.  Writing goes to a sink that counts
// and drops the text through a fixed buffer, as a file stream would hand
// it to the system; reading comes from the text in memory, not copied.
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace
{
constexpr int NbCurves   = 10000;
constexpr int NbSurfaces = 1000;

// Unevenly spaced knots on [0, 1] for n - 2 knots (n poles of degree 3).
void cubicKnots(TColStd_Array1OfReal& K, TColStd_Array1OfInteger& M)
{
  const int nK = K.Length();
  for (int i = 1; i <= nK; ++i)
  {
    K(i) = std::pow((i - 1.0) / (nK - 1.0), 1.1);
    M(i) = 1;
  }
  M(1) = M(nK) = 4;
}

const GeomTools_CurveSet& curves()
{
  static const GeomTools_CurveSet theSet = [] {
    GeomTools_CurveSet      S;
    TColStd_Array1OfReal    K(1, 6);
    TColStd_Array1OfInteger M(1, 6);
    cubicKnots(K, M);
    for (int c = 0; c < NbCurves; ++c)
    {
      TColgp_Array1OfPnt   P(1, 8);
      TColStd_Array1OfReal W(1, 8);
      for (int i = 1; i <= 8; ++i)
      {
        P(i) = gp_Pnt(i + c / 7.0, std::sin(i * 0.7 + c), std::cos(i * 1.3 - c) / 3.0);
        W(i) = 1.0 + 0.25 * std::sin(i + c * 0.1);
      }
      if (c % 2 == 0)
        S.Add(new Geom_BSplineCurve(P, W, K, M, 3));
      else
        S.Add(new Geom_BSplineCurve(P, K, M, 3));
    }
    return S;
  }();
  return theSet;
}

const GeomTools_SurfaceSet& surfaces()
{
  static const GeomTools_SurfaceSet theSet = [] {
    GeomTools_SurfaceSet    S;
    TColStd_Array1OfReal    K(1, 4);
    TColStd_Array1OfInteger M(1, 4);
    cubicKnots(K, M);
    for (int s = 0; s < NbSurfaces; ++s)
    {
      TColgp_Array2OfPnt P(1, 6, 1, 6);
      for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
          P(i, j) = gp_Pnt(i / 3.0, j / 7.0 + s, std::sin(i * j * 0.3 + s) / 9.0);
      S.Add(new Geom_BSplineSurface(P, K, K, M, M, 3, 3));
    }
    return S;
  }();
  return theSet;
}

// Counts the characters written and forgets them.
class CountingSink : public std::streambuf
{
public:
  CountingSink() { setp(myBuffer, myBuffer + sizeof(myBuffer)); }
  std::size_t Count() const { return myCount + static_cast<std::size_t>(pptr() - pbase()); }

protected:
  int_type overflow(int_type theC) override
  {
    myCount += static_cast<std::size_t>(pptr() - pbase());
    setp(myBuffer, myBuffer + sizeof(myBuffer));
    if (!traits_type::eq_int_type(theC, traits_type::eof()))
    {
      *pptr() = traits_type::to_char_type(theC);
      pbump(1);
    }
    return traits_type::not_eof(theC);
  }

private:
  char        myBuffer[1 << 16];
  std::size_t myCount = 0;
};

// Reads a text in memory without copying it.
class TextSource : public std::streambuf
{
public:
  explicit TextSource(const std::string& theText)
  {
    char* aStart = const_cast<char*>(theText.data());
    setg(aStart, aStart, aStart + theText.size());
  }
};

template <class Set>
std::string text(const Set& S)
{
  std::ostringstream OS;
  S.Write(OS);
  return OS.str();
}

template <class Set>
void write(benchmark::State& theState, const Set& S, const int n)
{
  std::size_t aBytes = 0;
  for (auto _ : theState)
  {
    CountingSink aSink;
    std::ostream OS(&aSink);
    S.Write(OS);
    aBytes = aSink.Count();
    benchmark::DoNotOptimize(aBytes);
  }
  theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * aBytes));
  theState.SetItemsProcessed(theState.iterations() * n);
}

template <class Set>
void read(benchmark::State& theState, const Set& S, const int n)
{
  const std::string aText = text(S);
  for (auto _ : theState)
  {
    TextSource   aSource(aText);
    std::istream IS(&aSource);
    Set          R;
    R.Read(IS);
    benchmark::DoNotOptimize(R);
  }
  theState.SetBytesProcessed(static_cast<int64_t>(theState.iterations() * aText.size()));
  theState.SetItemsProcessed(theState.iterations() * n);
}

void BM_WriteCurves(benchmark::State& theState) { write(theState, curves(), NbCurves); }
void BM_ReadCurves(benchmark::State& theState) { read(theState, curves(), NbCurves); }
void BM_WriteSurfaces(benchmark::State& theState) { write(theState, surfaces(), NbSurfaces); }
void BM_ReadSurfaces(benchmark::State& theState) { read(theState, surfaces(), NbSurfaces); }
BENCHMARK(BM_WriteCurves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCurves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSurfaces)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSurfaces)->Unit(benchmark::kMillisecond);
} // namespace
