#!/usr/bin/env bash
# Makes the PNG and WebP test pictures of this folder with ImageMagick and the WebP tools (packages
# imagemagick and webp). Run once in this folder; the results are kept with the sources.
set -euo pipefail
cd "$(dirname "$0")"
# No dates in the files, so that making them again gives the same bytes.
export MAGICK_PNG="-define png:exclude-chunk=date,time"

# The colour picture: red grows to the right, green downwards, blue in steps; 19 x 13 pixels, so that
# rows are not a multiple of any word size.
convert -size 19x13 xc: -channel R -fx 'i/(w-1)' -channel G -fx 'j/(h-1)' -channel B -fx '((i*j)%7)/6' +channel \
    -depth 8 colour.ppm
convert colour.ppm BMP3:colour.bmp
convert $MAGICK_PNG colour.ppm -define png:color-type=2 -depth 8 PNG24:rgb8.png
convert $MAGICK_PNG colour.ppm -define png:color-type=2 -depth 16 PNG48:rgb16.png
convert $MAGICK_PNG colour.ppm -define png:color-type=2 -depth 8 -interlace PNG PNG24:rgb8-interlaced.png
convert $MAGICK_PNG colour.ppm -define png:color-type=3 -define png:bit-depth=8 PNG8:palette8.png

# The grey picture and its forms of 8 and 16 bits; a black-and-white one at 1 bit.
convert colour.ppm -colorspace Gray -depth 8 grey.pgm
convert grey.pgm BMP3:grey.bmp
convert $MAGICK_PNG grey.pgm -define png:color-type=0 -define png:bit-depth=8 grey8.png
convert $MAGICK_PNG grey.pgm -define png:color-type=0 -define png:bit-depth=16 grey16.png
convert grey.pgm -threshold 50% -depth 8 bilevel.pgm
convert bilevel.pgm BMP3:bilevel.bmp
convert $MAGICK_PNG bilevel.pgm -define png:color-type=0 -define png:bit-depth=1 grey1.png

# Four colours in blocks, as a palette (ImageMagick writes it at 4 bits).
convert -size 19x13 xc:'#c81e32' -fill '#0a5af0' -draw 'rectangle 4,2 11,9' -fill '#f0dc14' \
    -draw 'rectangle 13,0 18,12' -fill black -draw 'point 0,12' -depth 8 four.ppm
convert four.ppm BMP3:four.bmp
convert $MAGICK_PNG four.ppm -define png:color-type=3 palette4.png

# Transparency: alpha rises from clear at the left to opaque at the right, laid on white for the
# reference; a grey form with alpha; and the four colours with yellow as the palette's clear colour.
convert $MAGICK_PNG colour.ppm \( -size 19x13 gradient:white-black -rotate 90 -resize 19x13! \) -alpha off \
    -compose CopyOpacity -composite -define png:color-type=6 -depth 8 rgba8.png
convert rgba8.png -background white -alpha remove -alpha off BMP3:rgba8-on-white.bmp
convert $MAGICK_PNG rgba8.png -colorspace Gray -define png:color-type=4 -depth 8 grey-alpha8.png
convert rgba8.png -colorspace Gray -background white -alpha remove -alpha off -colorspace Gray \
    -type TrueColor BMP3:grey-alpha8-on-white.bmp
convert $MAGICK_PNG four.ppm -transparent '#f0dc14' PNG8:palette-clear.png
convert four.ppm -fill white -opaque '#f0dc14' BMP3:palette-clear-on-white.bmp

# WebP: lossless with every pixel kept, lossless with alpha, lossy (of smooth colours, which lossy
# coding keeps well), and an animation of two frames whose first is the colour picture.
cwebp -quiet -lossless -exact rgb8.png -o lossless.webp
cwebp -quiet -lossless -exact rgba8.png -o lossless-alpha.webp
convert -size 19x13 xc: -channel R -fx 'i/(w-1)' -channel G -fx 'j/(h-1)' -channel B -fx '(i+j)/(w+h-2)' +channel \
    -depth 8 smooth.ppm
convert smooth.ppm BMP3:smooth.bmp
cwebp -quiet -q 90 smooth.ppm -o lossy.webp
convert $MAGICK_PNG four.ppm four-frame.png
img2webp -lossless rgb8.png four-frame.png -o animation.webp 2>/dev/null
rm -f four-frame.png

rm -f colour.ppm grey.pgm bilevel.pgm four.ppm smooth.ppm
