#ifndef IntSurf_TypeTrans_HeaderFile
#define IntSurf_TypeTrans_HeaderFile
// How a line crosses another one at a common point.
enum IntSurf_TypeTrans
{
  IntSurf_In,
  IntSurf_Out,
  IntSurf_Touch,
  IntSurf_Undecided
};
#endif
