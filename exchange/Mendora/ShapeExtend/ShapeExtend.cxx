/*
 * Turns statuses into bit masks and tests words against them, the test reusing the encoder so that
 * both agree on the layout.
 */
#include <ShapeExtend.hxx>

namespace
{
constexpr Standard_Integer THE_DONE_BITS = 0x00FF;
constexpr Standard_Integer THE_FAIL_BITS = 0xFF00;
} // namespace

Standard_Integer ShapeExtend::EncodeStatus(const ShapeExtend_Status theStatus)
{
  if (theStatus == ShapeExtend_OK)
    return 0;
  if (theStatus == ShapeExtend_DONE)
    return THE_DONE_BITS;
  if (theStatus == ShapeExtend_FAIL)
    return THE_FAIL_BITS;
  if (theStatus >= ShapeExtend_DONE1 && theStatus <= ShapeExtend_DONE8)
    return 1 << (theStatus - ShapeExtend_DONE1);
  // FAIL3 has value 12, so the shift is 8 + 12 - 10 = 10 and the bit 0x0400.
  if (theStatus >= ShapeExtend_FAIL1 && theStatus <= ShapeExtend_FAIL8)
    return 1 << (8 + theStatus - ShapeExtend_FAIL1);
  return 0;
}

Standard_Boolean ShapeExtend::DecodeStatus(const Standard_Integer theFlag, const ShapeExtend_Status theStatus)
{
  // The mask of OK is 0, which no AND can match, so the word itself is compared.
  if (theStatus == ShapeExtend_OK)
    return theFlag == 0;
  const Standard_Integer aBits = EncodeStatus(theStatus);
  return aBits != 0 && (theFlag & aBits) != 0;
}
