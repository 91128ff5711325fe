/*
 * Checks that a handle to a class derived from IntStart_SITopolTool can be cast down to it, that
 * an unrelated MMgt_TShared object gives null, and that the type descriptor agrees.
 */
#include <IntStart_SITopolTool.hxx>

#include <gtest/gtest.h>

namespace
{
class AnyTool : public IntStart_SITopolTool
{
};
} // namespace

TEST(IntStart_SITopolToolTest, TypeAndDownCast)
{
  const Handle(Standard_Transient) aTool = new AnyTool();
  EXPECT_FALSE(Handle(IntStart_SITopolTool)::DownCast(aTool).IsNull());
  EXPECT_TRUE(Handle(IntStart_SITopolTool)::DownCast(Handle(Standard_Transient)(new MMgt_TShared())).IsNull());
  EXPECT_STREQ(STANDARD_TYPE(IntStart_SITopolTool)->Name(), "IntStart_SITopolTool");
  EXPECT_TRUE(STANDARD_TYPE(IntStart_SITopolTool)->SubType(STANDARD_TYPE(MMgt_TShared)));
}
